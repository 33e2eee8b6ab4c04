#pragma once
// The curtain between rounds: an animation whose "Close" clip draws it shut and whose "Open"
// clip draws it apart. Covering the screen closes the curtain, hence the reversed names.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class UiAnimator;

class RoundTransition final : public bp::Component {
 public:
  // How long either clip takes before its caller hears of it, at a duration scale of 1.
  static constexpr float kSeconds = 0.3f;

  void OnCreate() override;

  void Open(std::function<void()> onComplete);
  void Close(std::function<void()> onComplete);

  // Real seconds either direction takes, under the transitions' duration scale.
  static float Seconds();
  // From the start of a cover to the end of the uncover that follows it.
  bool HidesTheScreen() const { return hiding_; }

  bp::Ref<UiAnimator> animator;

 private:
  void Play(const char* trigger, bool hides, std::function<void()> onComplete);
  bp::Routine CallAfterClip(bool hides, std::function<void()> onComplete);

  bool hiding_ = false;
};
