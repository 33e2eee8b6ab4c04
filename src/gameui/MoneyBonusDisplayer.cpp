/*
 * Turns each ShotBonusGained event into a label that removes itself. ShowBonus makes the label
 * from the template, places it below those still showing and hands over to MoneyBonus, whose Show
 * runs the tweens and destroys the object when the fade ends. No list of labels is kept: Shown
 * counts them under the origin's parent. The subscription lasts from OnCreate to OnDestroy.
 */
#include "gameui/MoneyBonusDisplayer.h"

#include <fmt/format.h>

#include "core/EventBroker.h"
#include "core/MoneyEvents.h"
#include "gameui/UiPlacement.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

void MoneyBonus::Set(int amount) {
  if (auto* label = text.Get()) label->SetText(fmt::format("+{}", amount));
}

void MoneyBonus::Show() {
  auto& tweens = bp::tween::Tweens();
  bp::Ref<bp::GameObject> self = &Owner();
  auto* place = GetComponent<bp::ui::RectTransform>();
  auto* fade = GetComponent<bp::ui::CanvasGroup>();
  if (!fade) fade = &Owner().AddComponent<bp::ui::CanvasGroup>();
  // The label only informs, so it must not catch touches meant for what lies beneath it.
  fade->SetBlocksRaycasts(false);
  Owner().GetTransform().SetLocalScale(bp::Vec3(0.0f));
  bp::tween::ScaleTo(tweens, self, 1.0f, kPopSeconds)
      .SetEase(bp::tween::Ease::OutBack)
      .SetUnscaledTime();
  // The rise is measured from where the label stands now, so it has to be placed before Show is
  // called.
  if (place) {
    bp::ui::AnchorPosTo(tweens, place, place->AnchoredPosition() + bp::Vec2(0.0f, kRise),
                        kRiseSeconds)
        .SetEase(bp::tween::Ease::OutQuad)
        .SetUnscaledTime();
  }
  // The delay is 1.1 - 0.4 = 0.7 s, so the fade ends together with the rise and the label is not
  // destroyed halfway up.
  bp::ui::FadeTo(tweens, fade, 0.0f, kFadeSeconds)
      .SetDelay(kRiseSeconds - kFadeSeconds)
      .SetEase(bp::tween::Ease::InQuad)
      .SetUnscaledTime()
      .OnComplete([self] {
        if (auto* live = self.Get()) bp::Destroy(*live);
      });
}

void MoneyBonusDisplayer::OnCreate() {
  bonuses_ = Core::Events::EventBroker::Subscribe<MainGame::Money::ShotBonusGained>(
      [this](const MainGame::Money::ShotBonusGained& gained) { ShowBonus(gained.amount); });
}

void MoneyBonusDisplayer::OnDestroy() {
  bonuses_.Dispose();
}

int MoneyBonusDisplayer::Shown() const {
  const auto* from = origin.Get();
  const auto* layer = from ? ui_placement::ParentRect(*from) : nullptr;
  if (!layer) return 0;
  int shown = 0;
  for (const MoneyBonus* bonus : layer->Owner().GetComponentsInChildren<MoneyBonus>()) {
    // A label already marked for destruction can still be found among the children, but it no
    // longer takes a place in the stack.
    if (!bonus->IsBeingDestroyed()) ++shown;
  }
  return shown;
}

void MoneyBonusDisplayer::ShowBonus(int amount) {
  const auto* from = origin.Get();
  auto* layer = from ? ui_placement::ParentRect(*from) : nullptr;
  if (!layer || !moneyBonusTemplate || amount <= 0) return;
  // Counted before the new label is made, which would otherwise count itself. With two showing and
  // a stackStep of 120, the new one starts 240 below the origin's centre.
  const int below = Shown();
  bp::GameObject& made = bp::Instantiate(moneyBonusTemplate, bp::Vec3(0.0f), bp::IdentityRotation(),
                                         &layer->Owner().GetTransform());
  auto* bonus = made.GetComponent<MoneyBonus>();
  auto* place = made.GetComponent<bp::ui::RectTransform>();
  if (!bonus || !place) {
    bp::Log::Error("[MoneyBonusDisplayer] the bonus template lacks its MoneyBonus or its rect");
    bp::Destroy(made);
    return;
  }
  const bp::Vec2 at = ui_placement::CentreIn(*from, *layer);
  ui_placement::PlaceAt(*place, *layer, at - bp::Vec2(0.0f, stackStep * static_cast<float>(below)),
                        place->SizeDelta());
  bonus->Set(amount);
  bonus->Show();
}
