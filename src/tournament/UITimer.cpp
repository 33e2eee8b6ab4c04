/*
 * Runs a countdown as a routine that advances once a frame, then announces its end through the
 * event and the callback. The handle timerRoutine ties the methods together: a start replaces it,
 * a stop or a finished count clears it.
 */
#include "tournament/UITimer.h"

#include <cmath>
#include <string>

#include "platform/engine/Time.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

void UITimer::StartTheCountdown(float duration, std::function<void()> onComplete) {
  timerRoutine.Stop();
  Fade(1.0f);
  timerRoutine = StartRoutine(CountDown(duration, std::move(onComplete)));
}

void UITimer::StopTheCountdown() {
  if (!timerRoutine.IsRunning()) return;
  timerRoutine.Stop();
  timerRoutine = {};
  Fade(0.0f);
}

bp::Routine UITimer::CountDown(float duration, std::function<void()> onComplete) {
  for (timer = 0.0f; timer < duration;) {
    timer += bp::Time::RealDelta();
    if (auto* label = text.Get()) {
      // Rounds the time left up: with a duration of 5, the label reads 4 at 1.2 seconds.
      label->SetText(std::to_string(static_cast<int>(duration - std::floor(timer))));
    }
    if (auto* ring = fillImg.Get()) ring->SetFillAmount(1.0f - timer / duration);
    co_await bp::NextFrame();
  }
  timer = duration;
  if (auto* label = text.Get()) label->SetText("0");
  // Cleared before the listeners run, so IsCounting() is already false for them.
  timerRoutine = {};
  onTimerEnd.Invoke();
  if (onComplete) onComplete();
  Fade(0.0f);
}

void UITimer::Fade(float alpha) {
  if (timerGroup) {
    bp::ui::FadeTo(bp::tween::Tweens(), timerGroup, alpha, kFadeSeconds).SetUnscaledTime();
  }
}
