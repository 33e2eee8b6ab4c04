#include "content/hud/X3Offer.h"

#include "content/hud/HudLook.h"
#include "content/screens/OfferIcons.h"
#include "content/screens/OfferScreens.h"
#include "gameui/GroupWatcher.h"
#include "gameui/UIManager.h"
#include "gameui/X3BucksAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tournament/CurrencyMultiplier.h"

namespace content::hud {

namespace {

using bp::Vec2;
using screens::ScreenBuilder;

const bp::ui::Color kGreen = bp::ui::Rgba8(0x2E, 0xC4, 0x6B);
const bp::ui::Color kTakenGreen = bp::ui::Rgba8(0xD8, 0xF5, 0xE3);
// A card of its own among the weapon cards: it must read over any scene.
const bp::ui::Color kOpaqueCard = bp::ui::Rgba8(0xFF, 0xF3, 0xE4);
const Vec2 kButtonSize{380.0f, 150.0f};
constexpr float kMiddle = kX3OfferSize.x / 2.0f;

// A coin with a coral "x3" on its rim.
void TripledCoin(ScreenBuilder& b, bp::GameObject& card) {
  CoinIcon(b, card, {kMiddle, 390.0f}, 160.0f);
  auto& badge = b.Card(card, {kMiddle + 70.0f, 330.0f}, Vec2(96.0f), screens::kCoral, "X3Badge");
  badge.SetShape(bp::ui::UiShape::Circle);
  badge.SetRaycastTarget(false);
  b.Label(badge.Owner(), Vec2(48.0f), Vec2(96.0f), "<b>x3</b>", 44.0f, bp::ui::kWhite);
}

// Over the button once it paid: a calm card with a tick, no longer a call to press.
bp::GameObject& TakenMark(ScreenBuilder& b, bp::GameObject& holder) {
  auto& mark = b.Card(holder, kButtonSize / 2.0f, kButtonSize, kTakenGreen, "Tripled");
  b.Label(mark.Owner(), {kButtonSize.x / 2.0f + 40.0f, kButtonSize.y / 2.0f},
          {kButtonSize.x - 120.0f, kButtonSize.y}, "<b>TRIPLED</b>", 60.0f, screens::kInk);
  screens::TickBadge(b, mark.Owner(), {70.0f, kButtonSize.y / 2.0f});
  mark.Owner().SetActive(false);
  return mark.Owner();
}

// The button inside a holder that breathes, so that the press's shrink and the breath
// each have a transform of their own; an arrow slides in towards its label.
bp::ui::Button& BreathingButton(ScreenBuilder& b, bp::GameObject& card, UIManager& ui,
                                UIGroup group, CurrencyMultiplier& offer) {
  bp::GameObject& holder = b.Element(card, {kMiddle, 110.0f}, kButtonSize, "X3Button");
  screens::PivotAtCentre(holder);
  auto made =
      b.Button(holder, kButtonSize / 2.0f, kButtonSize, kGreen, "<b>x3</b>", 84.0f, bp::ui::kWhite);
  screens::ShrinksWhenPressed(made.button);
  ui.uiGroupController.OnTap(group, made.button, [&offer] { offer.GetX3(); });
  screens::AdBadge(b, made.button.Owner(), {kButtonSize.x - 40.0f, kButtonSize.y - 10.0f});
  auto& arrow = b.Label(made.button.Owner(), Vec2(0.0f), {90.0f, kButtonSize.y}, "<b>»</b>", 90.0f,
                        bp::ui::kWhite);
  auto* place = arrow.Owner().GetComponent<bp::ui::RectTransform>();
  place->SetAnchors({0.2f, 0.5f}, {0.2f, 0.5f});
  place->SetPivot(Vec2(0.5f));
  place->SetAnchoredPosition(Vec2(0.0f));
  holder.AddComponent<X3BucksAnimation>().arrow = place;
  offer.takenMark = &TakenMark(b, holder);
  return made.button;
}

}  // namespace

CurrencyMultiplier& BuildX3Offer(ScreenBuilder& b, bp::GameObject& parent, Vec2 centre,
                                 UIManager& ui, UIGroup group) {
  auto& card = b.Card(parent, centre, kX3OfferSize, kOpaqueCard, "X3Offer");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 56.0f);
  card.SetRaycastTarget(false);
  auto& offer = card.Owner().AddComponent<CurrencyMultiplier>();
  b.Label(card.Owner(), {kMiddle, 545.0f}, {kX3OfferSize.x - 40.0f, 90.0f}, "<b>TRIPLE IT!</b>",
          64.0f);
  TripledCoin(b, card.Owner());
  offer.bonusTxt = &b.Label(card.Owner(), {kMiddle, 235.0f}, {kX3OfferSize.x - 40.0f, 100.0f}, "+0",
                            84.0f, kGoldDeep);
  offer.button = &BreathingButton(b, card.Owner(), ui, group, offer);
  // The bonus as the level ends, not as the scene was built before the last round's shots.
  offer.UpdateBonus();
  auto& watcher = card.Owner().AddComponent<GroupWatcher>();
  watcher.groups = {group};
  watcher.entered.AddListener([&offer] { offer.UpdateBonus(); });
  return offer;
}

}  // namespace content::hud
