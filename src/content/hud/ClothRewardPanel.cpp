/*
 * Builds the outfit popup and starts its fill. The build step lays the card out, adds the
 * ClothRewardController to it and hands the controller pointers to the parts it drives: shirt,
 * bar, percentage, name and the two buttons. Taps travel through the UI manager's group controller
 * to the popup, and the popup returns to the manager's queue through a callback. The start step
 * finds the popup through its singleton, so the panel must have been built before a fill can run.
 */
#include "content/hud/ClothRewardPanel.h"

#include "content/hud/HudLook.h"
#include "content/screens/OfferIcons.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tournament/ClothRewardController.h"

namespace content::hud {

namespace {

using Group = UIGroupController::Group;
using screens::kCard;
using screens::kCoral;
using screens::kMiddle;

const bp::ui::Color kGreen = bp::ui::Rgba8(0x2E, 0xC4, 0x6B);
const bp::ui::Color kShirt = bp::ui::Rgba8(0x4D, 0x7C, 0xFE);
const bp::ui::Color kEmptyBar = bp::ui::Rgba8(0x9A, 0x9C, 0xB0);
const bp::Vec2 kBarSize{700.0f, 100.0f};
const bp::Vec2 kCardSize{940.0f, 1300.0f};

// A shirt of rounded shapes in `color`; its body is the returned image.
bp::ui::Image& Shirt(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                     bp::ui::Color color, const char* name) {
  // The sleeves stand 200 units either side of the middle and lean 50 degrees outwards. They are
  // built before the body, which covers their inner ends.
  bp::GameObject& shirt = b.Element(parent, centre, {520.0f, 480.0f}, name);
  for (const float side : {-1.0f, 1.0f}) {
    auto& sleeve =
        b.Card(shirt, {260.0f + side * 200.0f, 330.0f}, {170.0f, 230.0f}, color, "Sleeve");
    sleeve.SetShape(bp::ui::UiShape::RoundedRectangle, 40.0f);
    // Rotation turns about the pivot, so the pivot has to be in the middle for the sleeve to lean
    // in place instead of swinging away from the shoulder.
    screens::PivotAtCentre(sleeve.Owner());
    sleeve.Owner().GetComponent<bp::ui::RectTransform>()->SetRotation(side * 50.0f);
  }
  auto& body = b.Card(shirt, {260.0f, 220.0f}, {300.0f, 440.0f}, color, "Body");
  body.SetShape(bp::ui::UiShape::RoundedRectangle, 50.0f);
  return body;
}

// Both handlers keep the controller by reference. It sits on the card that also holds the buttons,
// so the buttons must not be moved to a parent that outlives the card.
void Buttons(screens::ScreenBuilder& b, bp::GameObject& card, UIManager& ui,
             ClothRewardController& popup) {
  auto claim = b.Button(card, {kCardSize.x / 2.0f, 300.0f}, {720.0f, 190.0f}, kGreen,
                        "<b>CLAIM</b>", 80.0f, bp::ui::kWhite);
  claim.button.Owner().SetName(kClaimOutfitButtonName);
  screens::AdBadge(b, claim.button.Owner(), {660.0f, 175.0f});
  ui.uiGroupController.OnTap(Group::ClothingRewardPanel, claim.button,
                             [&popup] { popup.OnClikGetWithRV(); });
  popup.claimOBJ = &claim.button.Owner();
  // The background has zero alpha: only the word shows, while the button keeps a 520 by 120 area.
  auto skip = b.Button(card, {kCardSize.x / 2.0f, 110.0f}, {520.0f, 120.0f},
                       bp::ui::Rgba8(0, 0, 0, 0), "Skip", 60.0f, bp::ui::Rgba8(0x6B, 0x6E, 0x85));
  skip.button.Owner().SetName(kSkipOutfitButtonName);
  ui.uiGroupController.OnTap(Group::ClothingRewardPanel, skip.button,
                             [&popup] { popup.OnClickSkip(); });
  popup.skipBtn = &skip.button.Owner();
  for (auto* button : {&claim.button, &skip.button}) {
    screens::ShrinksWhenPressed(*button);
    // Both start inactive and nothing here turns them on; the controller reaches them through
    // claimOBJ and skipBtn.
    button->Owner().SetActive(false);
  }
}

}  // namespace

void BuildClothRewardPanel(screens::ScreenBuilder& b, bp::GameObject& screen, UIManager& ui) {
  screen.AddComponent<bp::ui::Image>().SetColor(kShade);
  auto& card = b.Card(screen, {kMiddle, 1150.0f}, kCardSize, kCard, "Panel");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 70.0f);
  bp::GameObject& panel = card.Owner();
  auto& popup = panel.AddComponent<ClothRewardController>();
  b.Label(panel, {kCardSize.x / 2.0f, kCardSize.y - 110.0f}, {kCardSize.x, 130.0f},
          "<b>NEW OUTFIT</b>", 90.0f);
  popup.outfitBG = &Shirt(b, panel, {kCardSize.x / 2.0f, 790.0f}, kShirt, "OutfitBG");
  // The bar of the outfit's progress, its percentage on it.
  auto& track = b.Card(panel, {kCardSize.x / 2.0f, 460.0f}, kBarSize, kEmptyBar, "FillTrack");
  track.SetShape(bp::ui::UiShape::RoundedRectangle, kBarSize.y / 2.0f);
  auto& filled = b.Card(track.Owner(), kBarSize / 2.0f, kBarSize, kCoral, "Fill");
  // Half the height as the radius, 50 of 100, gives the fill the same round ends as its track.
  filled.SetShape(bp::ui::UiShape::RoundedRectangle, kBarSize.y / 2.0f);
  filled.SetFillMethod(bp::ui::FillMethod::Horizontal);
  popup.fillImg = &filled;
  // Placed on the track after the fill, so the number is drawn over both.
  popup.percentageTXT =
      &b.Label(track.Owner(), kBarSize / 2.0f, kBarSize, "0%", 64.0f, bp::ui::kWhite);
  popup.outfitNameText =
      &b.Label(panel, {kCardSize.x / 2.0f, 1060.0f}, {kCardSize.x - 80.0f, 110.0f}, "", 72.0f);
  Buttons(b, panel, ui, popup);
  // The manager is looked up at the moment of the call instead of being captured, so a call after
  // it has gone does nothing.
  popup.showNextPopup = [] {
    if (auto* manager = UIManager::Instance()) manager->ShowNextPopup();
  };
}

}  // namespace content::hud

namespace content::hud {

bool StartClothReward(UIGroupController::Group group, float addedPercentage) {
  auto* popup = ClothRewardController::Instance();
  if (group != UIGroupController::Group::ClothingRewardPanel || !popup) return false;
  bp::Log::Info("[LevelEndPopups] ClothingRewardPanel: fills by {}%", addedPercentage);
  // AddAndShowFill takes no amount, so the percentage has to be queued before it is called.
  popup->EnqueueFill(addedPercentage);
  popup->AddAndShowFill();
  return true;
}

}  // namespace content::hud
