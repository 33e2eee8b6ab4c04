/*
 * Redraws the ammunition plate whenever Show gets a new state: round icons first, then the tool's
 * icon and the count, then the plate's width to fit them. A changed amount also makes the plate
 * jump in size.
 */
#include "content/hud/AmmoStack.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::hud {

using MainGame::Management::LevelTool;

void AmmoStack::Show(const MainGame::Shots::AmmoChanged& ammo) {
  // -1 marks infinite ammunition; no real count can equal it, so switching to or from infinite
  // also triggers the punch.
  const int left = ammo.infinite ? -1 : std::max(ammo.remaining, 0);
  const int visible = std::min(std::max(left, 0), static_cast<int>(rounds.size()));
  ShowRounds(visible);
  if (auto* icon = egg.Get()) icon->SetActive(ammo.tool == LevelTool::Egg);
  if (auto* icon = ball.Get()) icon->SetActive(ammo.tool == LevelTool::Ball);
  std::string text;
  if (ammo.infinite) {
    text = "\u221E";
  } else if (left > visible) {
    // Shown only when the icons run out: with 6 icons, 9 left reads "x9" and 4 left shows 4 icons
    // and no text.
    text = fmt::format("x{}", left);
  }
  // Read before the text is moved into the label.
  const bool counted = !text.empty();
  if (auto* label = count.Get()) label->SetText(std::move(text));
  Fit(visible + (ammo.tool == LevelTool::Rifle ? 0 : kToolSlots), counted);
  if (left != shown_) Punch();
  shown_ = left;
}

void AmmoStack::ShowRounds(int visible) {
  for (int i = 0; i < static_cast<int>(rounds.size()); ++i) {
    if (auto* round = rounds[i].Get()) round->SetActive(i < visible);
  }
}

void AmmoStack::Fit(int icons, bool counted) {
  auto* plate = GetComponent<bp::ui::RectTransform>();
  if (!plate) return;
  bp::Vec2 at = plate->AnchoredPosition();
  const bp::Vec2 size = plate->SizeDelta();
  // Remembered from the first layout, so that the plate grows evenly both ways: at x 100 and width
  // 60 the centre is 130, and a width of 80 then starts at 90.
  if (!centreKnown_) {
    centre_ = at.x + size.x / 2.0f;
    centreKnown_ = true;
  }
  const float width =
      2.0f * margin + pitch * static_cast<float>(icons) + (counted ? countWidth : 0.0f);
  at.x = centre_ - width / 2.0f;
  plate->SetAnchoredPosition(at);
  plate->SetSizeDelta({width, size.y});
  if (auto* label = count.Get()) {
    if (auto* place = label->GetComponent<bp::ui::RectTransform>()) {
      place->SetAnchoredPosition(
          {margin + pitch * static_cast<float>(icons), place->AnchoredPosition().y});
    }
  }
}

void AmmoStack::Punch() {
  auto& tweens = bp::tween::Tweens();
  // Ends a punch still running, so that two tweens do not drive the same scale.
  tweens.Kill(bp::tween::KeyOf(Owner()));
  Owner().GetTransform().SetLocalScale(bp::Vec3(1.15f));
  bp::tween::ScaleTo(tweens, &Owner(), 1.0f, 0.2f).SetEase(bp::tween::Ease::OutBack);
}

}  // namespace content::hud
