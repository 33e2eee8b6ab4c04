/*
 * Builds the card that shows the way to the multi-shot and its unlocking. Small helpers draw the
 * parts, and the builder stores pointers to them in one MultiShootUnlockPanel, which works with
 * them from then on. LevelEndPopups finds that component and calls its Show; the tap on the done
 * button returns to it through the UI group. Children are placed from their parent's lower left
 * corner, and later ones are drawn over earlier ones.
 */
#include "content/hud/MultiShootPanel.h"

#include "content/hud/HudLook.h"
#include "content/screens/OfferIcons.h"
#include "content/screens/OfferScreens.h"
#include "gameui/MultiShootUnlockPanel.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::hud {

namespace {

using bp::Vec2;
using Group = UIGroupController::Group;
using screens::ScreenBuilder;

constexpr Vec2 kPanelSize{940.0f, 1160.0f};
// 470, for things inside the card. The card itself is placed on the screen with screens::kMiddle,
// which is another value's job.
constexpr float kMiddle = kPanelSize.x / 2.0f;
constexpr Vec2 kPicture{520.0f, 280.0f};
constexpr Vec2 kBar{760.0f, 72.0f};
const bp::ui::Color kGreen = bp::ui::Rgba8(0x2E, 0xC4, 0x6B);
const bp::ui::Color kLocked = bp::ui::Rgba8(0x9A, 0x9C, 0xB0);

// Three rounds side by side: several runners a turn.
void Rounds(ScreenBuilder& b, bp::GameObject& face, float size) {
  for (int i = -1; i <= 1; ++i) {
    // The step is 0.55 of the size: at size 200 the centres stand at 150, 260 and 370 across the
    // 520 wide picture.
    content::hud::BulletIcon(b, face, {kPicture.x / 2.0f + i * size * 0.55f, kPicture.y / 2.0f},
                             size);
  }
}

// A padlock: a ring of dark around the card's colour, half hidden by the body.
void Padlock(ScreenBuilder& b, bp::GameObject& face, Vec2 centre) {
  auto& ring = b.Card(face, centre + Vec2(0.0f, 40.0f), Vec2(110.0f), screens::kInk, "Shackle");
  ring.SetShape(bp::ui::UiShape::Circle);
  auto& hole = b.Card(face, centre + Vec2(0.0f, 40.0f), Vec2(66.0f), screens::kCard, "Hole");
  hole.SetShape(bp::ui::UiShape::Circle);
  // The ring has its middle 40 above the centre, and the body's top edge lies at the same height
  // (-20 + 120 / 2). Built after the ring, the body therefore covers exactly its lower half and
  // leaves an arch.
  b.Card(face, centre - Vec2(0.0f, 20.0f), {150.0f, 120.0f}, screens::kInk, "Body")
      .SetShape(bp::ui::UiShape::RoundedRectangle, 24.0f);
  b.Card(face, centre - Vec2(0.0f, 20.0f), {22.0f, 50.0f}, kLocked, "Keyhole");
}

bp::GameObject& LockedFace(ScreenBuilder& b, bp::GameObject& picture) {
  bp::GameObject& face = b.Element(picture, kPicture / 2.0f, kPicture, "Locked");
  Rounds(b, face, 200.0f);
  // Recolours each image built under the face so far, so it has to stay after the rounds and
  // before the padlock, which would otherwise lose its dark body.
  for (auto* image : face.GetComponentsInChildren<bp::ui::Image>()) image->SetColor(kLocked);
  Padlock(b, face, {kPicture.x / 2.0f, kPicture.y / 2.0f - 20.0f});
  return face;
}

bp::GameObject& UnlockedFace(ScreenBuilder& b, bp::GameObject& picture) {
  bp::GameObject& face = b.Element(picture, kPicture / 2.0f, kPicture, "Unlocked");
  auto& glow = b.Card(face, kPicture / 2.0f, Vec2(kPicture.y), kGold, "Glow");
  glow.SetShape(bp::ui::UiShape::Circle);
  glow.SetAlpha(0.35f);
  Rounds(b, face, 220.0f);
  screens::TickBadge(b, face, {kPicture.x - 70.0f, 60.0f});
  return face;
}

void ProgressBar(ScreenBuilder& b, bp::GameObject& card, MultiShootUnlockPanel& panel) {
  auto& track = b.Card(card, {kMiddle, 330.0f}, kBar, kPlate, "Track");
  track.SetRaycastTarget(false);
  auto& fill = b.Card(track.Owner(), kBar / 2.0f, kBar, kGold, "Fill");
  fill.SetRaycastTarget(false);
  fill.SetFillMethod(bp::ui::FillMethod::Horizontal);
  // Starts empty. Track and fill share one size, so a fill amount of 1 covers the track exactly.
  fill.SetFillAmount(0.0f);
  panel.progressFiller = &fill;
  panel.progressText =
      &b.Label(card, {kMiddle, 440.0f}, {kBar.x, 110.0f}, "", 88.0f, screens::kInk);
}

}  // namespace

void BuildMultiShootUnlockPanel(ScreenBuilder& b, bp::GameObject& screen, UIManager& ui) {
  screen.AddComponent<bp::ui::Image>().SetColor(kShade);
  auto& card = b.Card(screen, {screens::kMiddle, 1200.0f}, kPanelSize, screens::kCard, "Panel");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 70.0f);
  auto& panel = card.Owner().AddComponent<MultiShootUnlockPanel>();
  panel.panel = &card.Owner().AddComponent<bp::ui::CanvasGroup>();
  b.Label(card.Owner(), {kMiddle, kPanelSize.y - 110.0f}, {kPanelSize.x, 130.0f},
          "<b>MULTI-SHOT</b>", 100.0f);
  b.Label(card.Owner(), {kMiddle, kPanelSize.y - 250.0f}, {kPanelSize.x - 80.0f, 140.0f},
          "Win 3 levels to shoot\nevery runner you can", 56.0f);
  bp::GameObject& picture = b.Element(card.Owner(), {kMiddle, 660.0f}, kPicture, "Mode");
  screens::PivotAtCentre(picture);
  panel.bottomImage = &picture;
  panel.modeImage = &LockedFace(b, picture);
  panel.unlockedSprite = &UnlockedFace(b, picture);
  ProgressBar(b, card.Owner(), panel);
  auto done = b.Button(card.Owner(), {kMiddle, 140.0f}, {560.0f, 160.0f}, kGreen, "<b>GREAT!</b>",
                       80.0f, bp::ui::kWhite);
  done.button.Owner().SetName(screens::kAcceptButtonName);
  screens::ShrinksWhenPressed(done.button);
  // The lambda may hold a plain reference because the panel sits on the same card that carries the
  // button.
  ui.uiGroupController.OnTap(Group::MultiShootUnlockPanel, done.button,
                             [&panel] { panel.OnClickDoneButton(); });
  panel.doneButton = &done.button.Owner();
  // Hidden at first; the panel already has the object and can switch it on.
  done.button.Owner().SetActive(false);
}

}  // namespace content::hud
