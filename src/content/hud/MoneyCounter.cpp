/*
 * Shows the balance with grouped digits and gives the counter a short punch when a refresh finds a
 * new amount.
 */
#include "content/hud/MoneyCounter.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

namespace content::hud {

std::string GroupedThousands(int value) {
  // Widened before negating, since the lowest int has no positive counterpart in int.
  const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  std::string grouped = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before the 2
    // and one before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

void MoneyCounter::Refresh() {
  const int money = GameDataX::PlayerData::Money();
  if (auto* label = amount.Get()) label->SetText(GroupedThousands(money));
  // shown_ starts at -1, so the first fill does not punch.
  if (shown_ >= 0 && money != shown_) {
    auto& tweens = bp::tween::Tweens();
    // A punch still running would fight the new one over the scale.
    tweens.Kill(bp::tween::KeyOf(Owner()));
    Owner().GetTransform().SetLocalScale(bp::Vec3(1.2f));
    bp::tween::ScaleTo(tweens, &Owner(), 1.0f, 0.25f).SetEase(bp::tween::Ease::OutBack);
  }
  shown_ = money;
}

}  // namespace content::hud
