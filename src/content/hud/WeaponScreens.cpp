/*
 * Builds two weapon screens: the reward panel of the level end and the shop. The reward panel has
 * a layout with one card and a layout with two, the latter sharing its left place with a triple
 * money offer; WeaponRewardPopupContoller receives pointers to all of these, and each card's
 * WeaponShowcase receives its own parts. The shop lays out one slot per catalog weapon and fills
 * the lists of WeaponCanvas in catalog order. Parts that depend on the player's state start hidden
 * and are left to those components to show. Callbacks into the popup, cards and shop check that
 * their target still lives.
 */
#include "content/hud/WeaponScreens.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

#include "content/hud/HudLook.h"
#include "content/hud/X3Offer.h"
#include "content/screens/OfferIcons.h"
#include "content/screens/ScreenBuilder.h"
#include "content/screens/WeaponPictures.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tournament/CurrencyMultiplier.h"
#include "tournament/WeaponCanvas.h"
#include "tournament/WeaponRewardPopup.h"
#include "tournament/WeaponShowcase.h"

namespace content::hud {

namespace {

using Group = UIGroupController::Group;
using screens::kCard;
using screens::kCoral;
using screens::kInk;
using screens::kMiddle;
using screens::ScreenBuilder;

const bp::ui::Color kGreen = bp::ui::Rgba8(0x2E, 0xC4, 0x6B);
const bp::ui::Color kOwnedCard = bp::ui::Rgba8(0xD8, 0xF5, 0xE3);
const bp::ui::Color kPictureBack = bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0xC0);
const bp::ui::Color kShortRed = bp::ui::Rgba8(0xE5, 0x39, 0x35);
const bp::ui::Color kLockShade = bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0xD0);
constexpr float kCardsY = 1130.0f;
constexpr float kCardRadius = 60.0f;

// What differs between the one large card and the two smaller ones; the rest of a card's layout is
// derived from these in Card.
struct CardSize {
  bp::Vec2 size;
  float pictureHeight;
  float nameSize;  // font size of the weapon's name, on one line
};
const CardSize kSingleCard{{780.0f, 1150.0f}, 420.0f, 64.0f};
// Two of these stand 272 to either side of the middle, so each inner edge is 22 from it and the
// gap between the cards is 44.
const CardSize kMultiCard{{500.0f, 1050.0f}, 300.0f, 50.0f};

// A button of the reward panel: tapped only while the panel shows.
bp::ui::Button& PanelButton(ScreenBuilder& b, UIManager& ui, bp::GameObject& parent,
                            bp::Vec2 centre, bp::Vec2 size, bp::ui::Color color,
                            const std::string& text, const std::string& name,
                            std::function<void()> onClick) {
  auto made = b.Button(parent, centre, size, color, text, 60.0f, bp::ui::kWhite);
  made.button.Owner().SetName(name);
  screens::ShrinksWhenPressed(made.button);
  ui.uiGroupController.OnTap(Group::WeaponRewardPanel, made.button, std::move(onClick));
  return made.button;
}

// What a card's button does, on the card while it lives.
std::function<void()> OnCard(WeaponShowcase& card, void (WeaponShowcase::*onClick)()) {
  // Keeps a Ref and the chosen member function, so one helper serves both the money and the
  // advertisement button. If the card is gone, the tap does nothing.
  return [ref = bp::Ref<WeaponShowcase>(&card), onClick] {
    if (auto* live = ref.Get()) (live->*onClick)();
  };
}

void MoneyButton(ScreenBuilder& b, UIManager& ui, bp::GameObject& card, WeaponShowcase& showcase,
                 float width) {
  // Leaves 40 free at each side of the card: 700 wide on the single card, 420 on a small one.
  const bp::Vec2 size{width - 80.0f, 150.0f};
  auto& button =
      PanelButton(b, ui, card, {width / 2.0f, 330.0f}, size, kGoldDeep, "", kBuyWithMoneyName,
                  OnCard(showcase, &WeaponShowcase::OnClickGetWithMoney));
  bp::GameObject& face = button.Owner();
  showcase.getWithMoney = &face;
  showcase.bucksIcon = &CoinIcon(b, face, {size.x / 2.0f - 90.0f, 75.0f}, 80.0f);
  // On a small card the coin spans 80 to 160 and this box 170 to 390 of the button's 420, so the
  // price has 10 between itself and the coin and still fits.
  auto& price =
      b.Label(face, {size.x / 2.0f + 70.0f, 75.0f}, {220.0f, 120.0f}, "0", 68.0f, bp::ui::kWhite);
  price.SetAlignment(bp::ui::HorizontalAlign::Left, bp::ui::VerticalAlign::Middle);
  showcase.priceText = &price;
  // Over the coin's place: the price is out of reach.
  auto& shortMark =
      b.Card(face, {size.x / 2.0f - 90.0f, 75.0f}, bp::Vec2(84.0f), kShortRed, "NotEnoughFunds");
  // At 84 it is slightly larger than the coin of 80 and is built after it, so the coin is fully
  // covered while the mark shows.
  shortMark.SetShape(bp::ui::UiShape::Circle);
  b.Label(shortMark.Owner(), bp::Vec2(42.0f), bp::Vec2(84.0f), "<b>!</b>", 64.0f, bp::ui::kWhite);
  showcase.notEnoughtFunds = &shortMark.Owner();
  shortMark.Owner().SetActive(false);
}

void AdvertisementButton(ScreenBuilder& b, UIManager& ui, bp::GameObject& card,
                         WeaponShowcase& showcase, float width) {
  const bp::Vec2 size{width - 80.0f, 150.0f};
  // Centred 180 below the money button; both are 150 high, which leaves 30 between them.
  auto& button =
      PanelButton(b, ui, card, {width / 2.0f, 150.0f}, size, kGreen, "<b>FREE</b>",
                  kGetByAdvertisementName, OnCard(showcase, &WeaponShowcase::OnClickGetRewarded));
  screens::AdBadge(b, button.Owner(), {size.x - 60.0f, size.y - 10.0f});
  showcase.getWithRewarded = &button.Owner();
}

void OwnedParts(ScreenBuilder& b, UIManager& ui, bp::GameObject& card, WeaponShowcase& showcase,
                bp::Vec2 size) {
  // Centred at 240, midway between the money button at 330 and the advertisement button at 150,
  // and overlapping both. It is meant to stand in their place, so it starts inactive.
  auto& confirm = PanelButton(b, ui, card, {size.x / 2.0f, 240.0f}, {size.x - 80.0f, 170.0f},
                              kCoral, "<b>EQUIPPED</b>", kGotItName, [] {
                                // The popup is looked up at the time of the tap, so nothing is
                                // held here that could outlive it.
                                if (auto* popup = WeaponRewardPopupContoller::Instance())
                                  popup->OnClickGotIt();
                              });
  showcase.equippedBtn = &confirm.Owner();
  confirm.Owner().SetActive(false);
  // On the picture's top corner, clear of the headline.
  bp::GameObject& tick = screens::TickBadge(b, card, {size.x - 75.0f, size.y - 175.0f});
  showcase.tick = &tick;
  tick.SetActive(false);
}

// Builds a whole card and returns its WeaponShowcase. Positions are measured from the card's top
// for the headline, picture and name, and from its bottom for the buttons, so cards of different
// heights share this code. The parts must be added in this order, since later ones are drawn over
// earlier ones.
WeaponShowcase& Card(ScreenBuilder& b, UIManager& ui, bp::GameObject& parent, bp::Vec2 centre,
                     const CardSize& look, const screens::PictureDrawer& draw, const char* name) {
  const bp::Vec2 size = look.size;
  auto& face = b.Card(parent, centre, size, kCard, name);
  face.SetShape(bp::ui::UiShape::RoundedRectangle, kCardRadius);
  bp::GameObject& card = face.Owner();
  auto& showcase = card.AddComponent<WeaponShowcase>();
  // Behind everything else of the card: its owned colour.
  auto& owned = b.Card(card, size / 2.0f, size, kOwnedCard, "EquippedBG");
  // The same size and corner radius as the card, so it replaces the card's colour without an edge
  // showing.
  owned.SetShape(bp::ui::UiShape::RoundedRectangle, kCardRadius);
  owned.SetRaycastTarget(false);
  showcase.equippedBG = &owned.Owner();
  owned.Owner().SetActive(false);
  showcase.headline = &b.Label(card, {size.x / 2.0f, size.y - 80.0f}, {size.x - 60.0f, 90.0f},
                               "<b>NEW WEAPON</b>", 56.0f, kCoral);
  // The picture starts 150 below the card's top, under the headline. On the single card that gives
  // 1150 - 150 - 210 = 790, on a small one 1050 - 150 - 150 = 750.
  const float pictureY = size.y - 150.0f - look.pictureHeight / 2.0f;
  auto& back = b.Card(card, {size.x / 2.0f, pictureY}, {size.x - 60.0f, look.pictureHeight},
                      kPictureBack, "PictureBack");
  back.SetShape(bp::ui::UiShape::RoundedRectangle, 40.0f);
  back.SetRaycastTarget(false);
  showcase.iconSection = &b.Element(card, {size.x / 2.0f, pictureY},
                                    {size.x - 80.0f, look.pictureHeight - 20.0f}, "Picture");
  // Nothing is drawn yet: the card gets the drawer and the empty picture element, as its weapon is
  // not known while the screen is built. The name below starts empty for the same reason.
  showcase.drawPicture = draw;
  showcase.weaponName =
      &b.Label(card, {size.x / 2.0f, pictureY - look.pictureHeight / 2.0f - 70.0f},
               {size.x - 40.0f, 100.0f}, "", look.nameSize, kInk);
  // These three need the showcase and the card's measures; OwnedParts comes last so that its
  // button and tick lie over the others.
  MoneyButton(b, ui, card, showcase, size.x);
  AdvertisementButton(b, ui, card, showcase, size.x);
  OwnedParts(b, ui, card, showcase, size);
  return showcase;
}

bp::ui::CanvasGroup& Layout(ScreenBuilder& b, bp::GameObject& screen, const char* name) {
  auto& group = b.Stretched(screen, name).AddComponent<bp::ui::CanvasGroup>();
  // Transparent and deaf to touches as well as inactive, so activating the object alone does not
  // yet show the layout or let it take taps.
  group.SetAlpha(0.0f);
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  // Out of the frame until the level end picks it.
  group.Owner().SetActive(false);
  return group;
}

void SkipButton(ScreenBuilder& b, UIManager& ui, bp::GameObject& screen,
                WeaponRewardPopupContoller& popup) {
  auto made = b.Button(screen, {kMiddle, kSafeBottom + 110.0f}, {560.0f, 150.0f}, kPlate,
                       "<b>NEXT LEVEL</b>", 64.0f, bp::ui::kWhite);
  made.button.Owner().SetName(kSkipButtonName);
  screens::ShrinksWhenPressed(made.button);
  ui.uiGroupController.OnTap(Group::WeaponRewardPanel, made.button,
                             [ref = bp::Ref<WeaponRewardPopupContoller>(&popup)] {
                               if (auto* live = ref.Get()) live->OnClickSkipButton();
                             });
  popup.skipButton = &made.button.Owner();
  // The popup gets the label besides the button, so it can change the wording.
  popup.skipLabel = &made.label;
  made.button.Owner().SetActive(false);
}

}  // namespace

// The order matters: the layouts and the slot for the offer come first, then the popup that is
// given them, and the offer, cards and skip button last, since their callbacks or fields refer to
// the popup.
void BuildWeaponRewardPanel(ScreenBuilder& b, bp::GameObject& screen, UIManager& ui,
                            const WeaponCatalog& catalog) {
  const screens::PictureDrawer draw = screens::WeaponPictureDrawer(catalog);
  bp::ui::CanvasGroup& singleGroup = Layout(b, screen, "Single");
  bp::ui::CanvasGroup& multiGroup = Layout(b, screen, "Multi");
  // The slot's object is made before the popup, which hides it when created.
  constexpr float kSide = 272.0f;
  // Takes the same place and size as the left card of the pair, so the offer can stand in for that
  // card but not beside it.
  bp::GameObject& x3 =
      b.Element(multiGroup.Owner(), {kMiddle - kSide, kCardsY}, kMultiCard.size, kX3SlotName);
  auto& popup = screen.AddComponent<WeaponRewardPopupContoller>();
  popup.x3Slot = &x3;
  // The offer pays the tripled money itself; the popup only clears its cards' marks.
  CurrencyMultiplier& triple =
      BuildX3Offer(b, x3, kMultiCard.size / 2.0f, ui, Group::WeaponRewardPanel);
  // Holds a Ref, as the offer may report after the popup has gone.
  triple.after3XWatched.AddListener([shown = bp::Ref<WeaponRewardPopupContoller>(&popup)] {
    if (auto* live = shown.Get()) live->OnAfter3XWatched();
  });
  // Hidden only once the offer has been built into it; the popup has the slot and decides when it
  // appears.
  x3.SetActive(false);
  popup.singleGroup = &singleGroup;
  popup.multiGroup = &multiGroup;
  popup.single = &Card(b, ui, singleGroup.Owner(), {kMiddle, kCardsY}, kSingleCard, draw, "Single");
  auto& left =
      Card(b, ui, multiGroup.Owner(), {kMiddle - kSide, kCardsY}, kMultiCard, draw, "Multi1");
  auto& right =
      Card(b, ui, multiGroup.Owner(), {kMiddle + kSide, kCardsY}, kMultiCard, draw, "Multi2");
  // Each card of the pair knows its neighbour. Both must exist before they can be linked; the
  // single card gets no partner here.
  left.other = &right;
  right.other = &left;
  popup.multi1 = &left;
  popup.multi2 = &right;
  SkipButton(b, ui, screen, popup);
}

namespace {

constexpr int kShopColumns = 4;
// Slots of 235 at a step of 255 leave 20 between neighbours, across as well as down.
constexpr float kSlotPitch = 255.0f;
constexpr float kSlotSize = 235.0f;
constexpr float kShopTop = 1880.0f;

// A padlock of rounded shapes on a dark veil over the picture's place; the name below
// stays on the light card.
void LockMark(ScreenBuilder& b, bp::GameObject& slot) {
  constexpr float kNameBand = 80.0f;
  // 215 by 145. The veil begins 80 above the slot's lower edge, exactly where the name's box ends
  // (42 + 76 / 2), so a locked weapon's name stays readable.
  const bp::Vec2 size{kSlotSize - 20.0f, kSlotSize - kNameBand - 10.0f};
  const bp::Vec2 middle{kSlotSize / 2.0f, kNameBand + size.y / 2.0f};
  auto& veil = b.Card(slot, middle, size, kLockShade, "Lock");
  veil.SetShape(bp::ui::UiShape::RoundedRectangle, 32.0f);
  veil.SetRaycastTarget(false);
  const bp::Vec2 centre = size / 2.0f;
  auto& shackle =
      b.Card(veil.Owner(), centre + bp::Vec2(0.0f, 25.0f), {66.0f, 80.0f}, kBone, "Shackle");
  shackle.SetRaycastTarget(false);
  // Painted in the veil's colour over the light shackle, which leaves sides 16 thick, (66 - 34) /
  // 2. The body comes after it and covers the lower ends.
  auto& hole = b.Card(veil.Owner(), centre + bp::Vec2(0.0f, 25.0f), {34.0f, 52.0f}, kLockShade,
                      "ShackleHole");
  hole.SetRaycastTarget(false);
  auto& body = b.Card(veil.Owner(), centre - bp::Vec2(0.0f, 18.0f), {96.0f, 70.0f}, kBone, "Body");
  body.SetShape(bp::ui::UiShape::RoundedRectangle, 14.0f);
  body.SetRaycastTarget(false);
}

bp::GameObject& ShopSlot(ScreenBuilder& b, bp::GameObject& grid, int index, WeaponCanvas& shop,
                         const screens::PictureDrawer& draw, const Weapon& weapon) {
  const int column = index % kShopColumns;
  const int row = index / kShopColumns;
  // The 1.5 is half of the last column's index and centres four columns; it has to change with
  // kShopColumns. Index 5 is column 1, row 1, so it lands 127.5 left of the middle at a height of
  // 1880 - 255 = 1625.
  const bp::Vec2 centre{kMiddle + (static_cast<float>(column) - 1.5f) * kSlotPitch,
                        kShopTop - static_cast<float>(row) * kSlotPitch};
  auto& face = b.Card(grid, centre, bp::Vec2(kSlotSize), kCard, "Slot");
  face.SetShape(bp::ui::UiShape::RoundedRectangle, 40.0f);
  bp::GameObject& slot = face.Owner();
  auto& button = slot.AddComponent<bp::ui::Button>();
  screens::PressesVisibly(button);
  slot.AddComponent<WeaponShopItem>();
  // Children 0, 1, 2: the selection frame, the picture, the lock.
  auto& frame = b.Card(slot, bp::Vec2(kSlotSize / 2.0f), bp::Vec2(kSlotSize), kCoral, "Selected");
  frame.SetShape(bp::ui::UiShape::RoundedRectangle, 40.0f);
  frame.SetRaycastTarget(false);
  // Smaller by 24, so a coral rim of 12 stays visible around it. It is a child of the frame and
  // not of the slot: it hides together with the frame and does not shift the slot's child order.
  auto& inner = b.Card(frame.Owner(), bp::Vec2(kSlotSize / 2.0f), bp::Vec2(kSlotSize - 24.0f),
                       kCard, "Inner");
  inner.SetShape(bp::ui::UiShape::RoundedRectangle, 30.0f);
  inner.SetRaycastTarget(false);
  bp::GameObject& picture = b.Element(slot, {kSlotSize / 2.0f, kSlotSize / 2.0f + 20.0f},
                                      {kSlotSize - 30.0f, kSlotSize - 70.0f}, "Picture");
  // Drawn right away, unlike on the reward cards, because a slot belongs to one weapon from the
  // start.
  draw(picture, weapon);
  LockMark(b, slot);
  // Room for a name of two short words on two lines.
  shop.names.push_back(
      &b.Label(slot, {kSlotSize / 2.0f, 42.0f}, {kSlotSize - 16.0f, 76.0f}, "", 28.0f, kInk));
  return slot;
}

}  // namespace

void BuildWeaponShop(ScreenBuilder& b, bp::GameObject& canvas, const WeaponCatalog& catalog) {
  bp::GameObject& screen = b.Stretched(canvas, "WeaponShop");
  auto& group = screen.AddComponent<bp::ui::CanvasGroup>();
  // Starts unseen and lets touches through, but the object itself stays active, unlike the layouts
  // of the reward panel.
  group.SetAlpha(0.0f);
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  screen.AddComponent<bp::ui::Image>().SetColor(bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0xF0));
  b.Label(screen, {kMiddle, 2130.0f}, {900.0f, 140.0f}, "<b>WEAPONS</b>", 100.0f, kGold);
  auto& shop = screen.AddComponent<WeaponCanvas>();
  shop.group = &group;
  bp::GameObject& grid = b.Stretched(screen, "Slots");
  const screens::PictureDrawer draw = screens::WeaponPictureDrawer(catalog);
  // ShopSlot adds the name label to the shop and this loop adds the slot, so names, weapons and
  // the catalog share one index. Skipping an entry in only one of them would put names on the
  // wrong slots. The catalog's entries are dereferenced and must not be null.
  for (std::size_t i = 0; i < catalog.weapons.size(); ++i) {
    shop.weapons.push_back(
        &ShopSlot(b, grid, static_cast<int>(i), shop, draw, *catalog.weapons[i]));
  }
  auto back = b.Button(screen, {kMiddle, kSafeBottom + 110.0f}, {560.0f, 150.0f}, kCoral,
                       "<b>BACK</b>", 68.0f, bp::ui::kWhite);
  back.button.Owner().SetName(kShopBackName);
  screens::PressesVisibly(back.button);
  // Listens on the button directly rather than through a UI group, because the shop is built on
  // the canvas and closed by its own WeaponCanvas.
  back.button.onClick.AddListener([ref = bp::Ref<WeaponCanvas>(&shop)] {
    if (auto* live = ref.Get()) live->Hide();
  });
}

}  // namespace content::hud
