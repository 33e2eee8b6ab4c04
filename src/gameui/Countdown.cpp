/*
 * Runs the count as a routine that writes each number, shrinks it into place and waits, then
 * clears both label and badge.
 */
#include "gameui/Countdown.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

void Countdown::Play() {
  // Two routines would write to the same label, so a replay ends the running count first.
  counting_.Stop();
  counting_ = StartRoutine(Count());
}

bp::Routine Countdown::Count() {
  if (auto* disc = badge.Get()) disc->SetAlpha(kBadgeAlpha);
  for (int left = kSeconds; left > 0; --left) {
    if (auto* label = text.Get()) {
      label->SetText(std::to_string(left));
      label->Owner().GetTransform().SetLocalScale(bp::Vec3(1.4f));
      // Unscaled like the wait below, so slow motion stretches neither.
      bp::tween::ScaleTo(bp::tween::Tweens(), &label->Owner(), 1.0f, 0.3f)
          .SetEase(bp::tween::Ease::OutBack)
          .SetUnscaledTime();
    }
    co_await bp::WaitRealSeconds(1.0);
  }
  if (auto* label = text.Get()) label->SetText("");
  if (auto* disc = badge.Get()) disc->SetAlpha(0.0f);
}
