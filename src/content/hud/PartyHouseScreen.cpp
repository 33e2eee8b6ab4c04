/*
 * Builds the upgrade screen: a grid with one button per prop type, a back button and a title. Each
 * grid button carries a PropUpgradeButton that is given its type, its costs and pointers to its
 * labels and faces, so that it can switch between them; a tap runs its Upgrade through the
 * PartyHouse group. The PartyHouseCanvas on the screen's root is returned to the caller, and the
 * back button closes the screen through it.
 */
#include "content/hud/PartyHouseScreen.h"

#include <string>

#include "content/hud/HudLook.h"
#include "content/screens/OfferIcons.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tournament/PartyHouseCanvas.h"
#include "tournament/PropUpgradeButton.h"

namespace content::hud {

namespace {

using Group = UIGroupController::Group;
using screens::kCard;
using screens::kMiddle;

constexpr int kColumns = 5;
const bp::Vec2 kButtonSize{200.0f, 236.0f};
constexpr float kGap = 14.0f;
// 1084 by 764: five buttons of 200 with six gaps of 14, and three of 236 with four gaps. The 3 is
// a fixed row count with room for 15 types; a sixteenth would fall below the panel unless it is
// raised.
const bp::Vec2 kPanelSize{kColumns * kButtonSize.x + (kColumns + 1) * kGap,
                          3 * kButtonSize.y + 4 * kGap};
// By prop type, short enough for one row.
constexpr const char* kShownNames[kPropTypeCount] = {
    "House",    "Sofa",    "Bar",   "Bar Chair", "Bar Table", "Lamp",     "Shelf", "Arcade",
    "Speakers", "Curtain", "Frame", "Plant",     "TV",        "TV Table", "Carpet"};
const bp::ui::Color kGreen = bp::ui::Rgba8(0x2E, 0xC4, 0x6B);
const bp::ui::Color kShort = bp::ui::Rgba8(0xF2, 0x3B, 0x5A);
const bp::ui::Color kAdBlue = bp::ui::Rgba8(0x3D, 0x8B, 0xFD);

// The price with a coin, the advertisement face and the maximum mark share the button's
// lower half.
bp::GameObject& Face(screens::ScreenBuilder& b, bp::GameObject& card, bp::ui::Color color,
                     const char* name) {
  auto& face =
      b.Card(card, {kButtonSize.x / 2.0f, 52.0f}, {kButtonSize.x - 20.0f, 80.0f}, color, name);
  face.SetShape(bp::ui::UiShape::RoundedRectangle, 30.0f);
  // The faces lie over the card, so they must let touches through to the Button on the card's
  // root.
  face.SetRaycastTarget(false);
  return face.Owner();
}

void UpgradeButton(screens::ScreenBuilder& b, bp::GameObject& panel, UIManager& ui, PropType type,
                   const std::vector<int>& costs, bp::Vec2 centre) {
  auto& card = b.Card(panel, centre, kButtonSize, kCard, std::string("Upgrade.") + ToString(type));
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 36.0f);
  bp::GameObject& root = card.Owner();
  auto& upgrade = root.AddComponent<PropUpgradeButton>();
  upgrade.type = type;
  upgrade.SetCosts(costs);
  upgrade.standardFace = &b.Element(root, kButtonSize / 2.0f, kButtonSize, "Standard");
  bp::GameObject& face = *upgrade.standardFace;
  // Looked up by the enum's value, so the names must stand in the order of PropType. A new type
  // without a name would leave a null pointer here.
  b.Label(face, {kButtonSize.x / 2.0f, 205.0f}, {kButtonSize.x - 16.0f, 50.0f},
          kShownNames[static_cast<std::size_t>(type)], 34.0f);
  upgrade.versionText = &b.Label(face, {kButtonSize.x / 2.0f, 135.0f}, {kButtonSize.x, 90.0f},
                                 "LVL\n1", 38.0f, screens::kCoral);
  // This face and the two after it take the same place, 12 to 92 above the button's lower edge.
  // Each is handed to the upgrade component, since only one can be read at a time.
  bp::GameObject& money = Face(b, face, kGreen, "WithMoney");
  CoinIcon(b, money, {38.0f, 40.0f}, 48.0f);
  upgrade.moneyText = &b.Label(money, {108.0f, 40.0f}, {120.0f, 60.0f}, "0", 40.0f, bp::ui::kWhite);
  upgrade.withMoneyObj = &money;
  bp::GameObject& rv = Face(b, face, kAdBlue, "WithRV");
  // Held clear of the badge, whatever the text size.
  b.Label(rv, {62.0f, 40.0f}, {90.0f, 60.0f}, "<b>FREE</b>", 36.0f, bp::ui::kWhite);
  screens::AdBadge(b, rv, {145.0f, 40.0f});
  upgrade.withRVObj = &rv;
  bp::GameObject& maxed = Face(b, face, kGold, "MaxedOut");
  b.Label(maxed, {90.0f, 40.0f}, {160.0f, 60.0f}, "<b>MAX</b>", 42.0f, kPlate);
  upgrade.maxedOutObj = &maxed;
  // As large as the whole card and built after the standard face, so it hides name, level and
  // price together while it is active.
  auto& poor = b.Card(root, kButtonSize / 2.0f, kButtonSize, kShort, "NotEnoughMoney");
  poor.SetShape(bp::ui::UiShape::RoundedRectangle, 36.0f);
  poor.SetRaycastTarget(false);
  b.Label(poor.Owner(), kButtonSize / 2.0f, kButtonSize, "<b>NOT\nENOUGH</b>", 38.0f,
          bp::ui::kWhite);
  poor.Owner().SetActive(false);
  upgrade.notEnoughMoneyFace = &poor.Owner();
  auto& button = root.AddComponent<bp::ui::Button>();
  screens::ShrinksWhenPressed(button);
  // The component and the button sit on the same object, so the reference lasts as long as the
  // button does.
  ui.uiGroupController.OnTap(Group::PartyHouse, button, [&upgrade] { upgrade.Upgrade(); });
}

}  // namespace

PartyHouseCanvas& BuildPartyHouseScreen(screens::ScreenBuilder& b, bp::GameObject& screen,
                                        UIManager& ui,
                                        const std::array<std::vector<int>, kPropTypeCount>& costs) {
  auto& canvas = screen.AddComponent<PartyHouseCanvas>();
  bp::GameObject& panel =
      b.Element(screen, {kMiddle, kSafeBottom + kPanelSize.y / 2.0f}, kPanelSize, "UpgradeButtons");
  auto& plate = panel.AddComponent<bp::ui::Image>();
  plate.SetColor(kPlate);
  plate.SetShape(bp::ui::UiShape::RoundedRectangle, 48.0f);
  for (int i = 0; i < kPropTypeCount; ++i) {
    const int row = i / kColumns;
    const int column = i % kColumns;
    // Rows fill from the top left. Type 0 is centred at (114, 632); type 7 is in row 1, column 2,
    // at 114 + 2 * 214 = 542 and 632 - 250 = 382. Row 2 ends at 132, which leaves the same gap of
    // 14 below it.
    const bp::Vec2 centre{
        kGap + kButtonSize.x / 2.0f + column * (kButtonSize.x + kGap),
        kPanelSize.y - kGap - kButtonSize.y / 2.0f - row * (kButtonSize.y + kGap)};
    UpgradeButton(b, panel, ui, static_cast<PropType>(i), costs[static_cast<std::size_t>(i)],
                  centre);
  }
  canvas.buttons = panel.GetComponent<bp::ui::RectTransform>();
  auto back = b.Button(screen, {150.0f, kSafeTop - 60.0f}, {220.0f, 120.0f}, kPlate, "<b>BACK</b>",
                       52.0f, bp::ui::kWhite);
  back.button.Owner().SetName(kPartyHouseBackName);
  ui.uiGroupController.OnTap(Group::PartyHouse, back.button, [&canvas] {
    // A tap on the back button is ignored while any upgrade is running, so the screen stays up
    // until it has finished.
    if (!PropUpgradeButton::IsUpgrading()) canvas.Show(false);
  });
  auto& title = b.Card(screen, {kMiddle, kSafeTop - 210.0f}, {620.0f, 120.0f}, kPlate, "Title");
  title.SetShape(bp::ui::UiShape::RoundedRectangle, 60.0f);
  title.SetRaycastTarget(false);
  b.Label(title.Owner(), {310.0f, 60.0f}, {600.0f, 110.0f}, "<b>PARTY HOUSE</b>", 68.0f,
          bp::ui::kWhite);
  return canvas;
}

}  // namespace content::hud
