/*
 * Triggers a curtain clip and calls back after a fixed real time, not on the clip's own end, so
 * the callback comes even without an animator. Open and Close share this path and differ in when
 * the hiding flag changes.
 */
#include "gameui/RoundTransition.h"

#include "gameui/HudParts.h"
#include "gameui/ScreenTransition.h"
#include "platform/engine/GameObject.h"

void RoundTransition::OnCreate() {
  if (!animator) animator = Owner().GetComponent<UiAnimator>();
}

float RoundTransition::Seconds() {
  return kSeconds * ScreenTransition::DurationScale();
}

void RoundTransition::Open(std::function<void()> onComplete) {
  hiding_ = true;
  Play("Close", true, std::move(onComplete));
}

void RoundTransition::Close(std::function<void()> onComplete) {
  Play("Open", false, std::move(onComplete));
}

void RoundTransition::Play(const char* trigger, bool hides, std::function<void()> onComplete) {
  if (auto* clips = animator.Get()) clips->SetTrigger(trigger);
  StartRoutine(CallAfterClip(hides, std::move(onComplete)));
}

bp::Routine RoundTransition::CallAfterClip(bool hides, std::function<void()> onComplete) {
  co_await bp::WaitRealSeconds(Seconds());
  // Set before the callback, which thus already finds the screen marked hidden after Open and
  // visible after Close.
  hiding_ = hides;
  if (onComplete) onComplete();
}
