#pragma once
// What the scene loader covers its reloads with. The screen that draws it lives above the
// loader, in the UI, and is found among the loaded scenes.

#include <functional>

#include "platform/engine/Component.h"

namespace Core::SceneManagement {

class LoadingCurtain : public bp::Component {
 public:
  // Covers the screen, then calls `onComplete`.
  virtual void OpenTransition(std::function<void()> onComplete) = 0;
  // Uncovers it, then calls `onComplete`.
  virtual void CloseTransition(std::function<void()> onComplete) = 0;
  // How long covering takes, in real seconds.
  virtual float OpeningSeconds() const = 0;
};

}  // namespace Core::SceneManagement
