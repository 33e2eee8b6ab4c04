/*
 * Shows a bullet count as lit rounds plus a number, and punches the whole stack when the count
 * changes.
 */
#include "content/hud/AmmoStack.h"

#include <fmt/format.h>
#include <algorithm>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Text.h"

namespace content::hud {

void AmmoStack::ShowRemaining(int remaining) {
  const int left = std::max(remaining, 0);
  const int visible = std::min(left, static_cast<int>(rounds.size()));
  ShowRounds(visible);
  // With ten rounds, 14 left lights all ten and writes "x14"; 7 left lights seven and empties the
  // label.
  if (auto* label = count.Get()) label->SetText(left > visible ? fmt::format("x{}", left) : "");
  if (left != shown_) Punch();
  shown_ = left;
}

void AmmoStack::ShowInfinite() {
  ShowRounds(1);
  if (auto* label = count.Get()) label->SetText("\u221E");
  // No clamped count equals -1, so the next ShowRemaining punches even at zero.
  shown_ = -1;
}

void AmmoStack::ShowRounds(int visible) {
  for (int i = 0; i < static_cast<int>(rounds.size()); ++i) {
    if (auto* round = rounds[i].Get()) round->SetActive(i < visible);
  }
}

void AmmoStack::Punch() {
  auto& tweens = bp::tween::Tweens();
  // A punch still running would pull the scale against the new one.
  tweens.Kill(bp::tween::KeyOf(Owner()));
  Owner().GetTransform().SetLocalScale(bp::Vec3(1.15f));
  bp::tween::ScaleTo(tweens, &Owner(), 1.0f, 0.2f).SetEase(bp::tween::Ease::OutBack);
}

}  // namespace content::hud
