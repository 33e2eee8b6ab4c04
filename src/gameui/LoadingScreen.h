#pragma once
// The scene loader's front: the screen transition among its children covers every load.

#include <functional>

#include "core/LoadingCurtain.h"
#include "platform/engine/Object.h"

class ScreenTransition;

class LoadingScreen final : public Core::SceneManagement::LoadingCurtain {
 public:
  void OnCreate() override;

  void OpenTransition(std::function<void()> onComplete) override;
  void CloseTransition(std::function<void()> onComplete) override;
  void OpenCloseTransition(std::function<void()> onComplete);
  float OpeningSeconds() const override;

  bp::Ref<ScreenTransition> screenTransitionController;
};
