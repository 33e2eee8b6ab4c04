// The outfit screen over the menu, and the stage of its preview: the player's character on a
// round podium far off the course, seen through a camera of its own that outranks the
// menu's while the screen is open. Both are built when the screen first opens.

#include <fmt/format.h>

#include "content/characters/CharacterBuilder.h"
#include "content/hud/HudLook.h"
#include "content/props/PropKit.h"
#include "content/scenes/MainMenuCanvas.h"
#include "content/scenes/MainSceneParts.h"
#include "content/screens/OfferIcons.h"
#include "core/AudioManager.h"
#include "gameui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progress/EquipmentManager.h"
#include "tournament/OutfitCanvas.h"

namespace content::scenes {

namespace {

using bp::Vec3;
using Group = UIGroupController::Group;
using screens::kMiddle;
using screens::ScreenBuilder;

// On the opposite side from the party house's room at x = 400, which leaves 800 units between the
// two sets.
constexpr Vec3 kStage{-400.0f, 0.0f, 0.0f};
constexpr int kPreviewPriority = 50;
const bp::ui::Color kGreen = bp::ui::Rgba8(0x2E, 0xC4, 0x6B);
const bp::ui::Color kOpaqueCard = bp::ui::Rgba8(0xFF, 0xF3, 0xE4);
// Alpha 0x99 is 153 of 255, about 60 percent, so the figure still shows through the tint.
const bp::ui::Color kGrey = bp::ui::Rgba8(0x80, 0x80, 0x88, 0x99);

// Hands its results back in two ways: the camera goes into screen.previewCamera, and the figure's
// equipment manager is returned to whoever called buildPreview. Every call creates another
// complete stage, so it must run only once for a scene.
Equippable::EquipmentManager* BuildStage(bp::Scene& scene, OutfitCanvas& screen) {
  bp::GameObject& stage = scene.CreateObject("OutfitStage");
  stage.GetTransform().SetPosition(kStage);
  PropKit kit;
  // Each part takes its centre and then its size, relative to the stage. The backdrop stands at z
  // = 3, behind the figure for a camera at z = -9.5.
  kit.Part(stage.GetTransform(), "Backdrop", bp::PrimitiveShape::Box, bp::Color::Hex(0xFFC8DD),
           {{0.0f, 2.5f, 3.0f}, {12.0f, 8.0f, 0.2f}});
  // Centred 0.05 below zero and 0.1 thick, so the floor's upper face lies exactly at the stage's
  // height.
  kit.Part(stage.GetTransform(), "Floor", bp::PrimitiveShape::Box, bp::Color::Hex(0xFFE9C7),
           {{0.0f, -0.05f, 0.0f}, {12.0f, 0.1f, 8.0f}});
  kit.Part(stage.GetTransform(), "Podium", bp::PrimitiveShape::Cylinder, bp::Color::Hex(0xFF6B6B),
           {{0.0f, 0.1f, 0.0f}, {1.6f, 0.1f, 1.6f}});
  bp::GameObject& character = scene.CreateObject("OutfitPreview", &stage.GetTransform());
  // The feet rest at the height of the podium's top. If the podium's height or position changes,
  // this must follow, or the figure floats or sinks.
  character.GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});
  // Facing the camera in front of it.
  character.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  // Nothing else here adds an EquipmentManager, so the one looked up at the end has to come from
  // this call.
  BuildCharacter(character, {});
  bp::GameObject& eye = scene.CreateObject("OutfitPreviewCam", &stage.GetTransform());
  eye.GetTransform().SetLocalPosition({0.0f, 1.5f, -9.5f});
  auto& camera = eye.AddComponent<bp::VirtualCamera>();
  camera.priority = kPreviewPriority;
  camera.fieldOfView = 34.0f;
  bp::GameObject& look = scene.CreateObject("LookAt", &stage.GetTransform());
  // Low, so the figure stands in the window between the cards.
  look.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  // The target is 0.5 lower than the camera and 9.5 in front of it, which tilts the view down by
  // about 3 degrees.
  camera.SetLookAt(&look.GetTransform());
  screen.previewCamera = &camera;
  return character.GetComponent<Equippable::EquipmentManager>();
}

// The screen stands over every group, so its buttons answer by themselves.
bp::ui::Button& Tapped(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre, bp::Vec2 size,
                       bp::ui::Color color, const std::string& text, float fontSize,
                       std::function<void()> action) {
  auto made = b.Button(parent, centre, size, color, text, fontSize, bp::ui::kWhite);
  // The scale transition set below works about the pivot. With the pivot in a corner, the button
  // would slide sideways while it is pressed.
  screens::PivotAtCentre(made.button.Owner());
  made.button.SetTransition(bp::ui::Selectable::Transition::Scale);
  made.button.onClick.AddListener(Core::Audio::TapFeedback);
  made.button.onClick.AddListener(std::move(action));
  return made.button;
}

// Each row ties a caption to the OutfitCanvas field that will hold its number, so the loop can
// bind the label it has just made. The columns are 280 wide and 300 apart: the first starts at 30
// and the last ends at 910, leaving equal margins in a card 940 wide.
void Statistics(ScreenBuilder& b, bp::GameObject& card, OutfitCanvas& screen) {
  const struct {
    const char* caption;
    bp::Ref<bp::ui::Text> OutfitCanvas::*text;
    float x;
  } stats[] = {{"KILLS", &OutfitCanvas::killText, 170.0f},
               {"DEATHS", &OutfitCanvas::deathText, 470.0f},
               {"TROPHIES", &OutfitCanvas::trophyText, 770.0f}};
  for (const auto& stat : stats) {
    // Positions count from the card's bottom, so the caption (40 to 100) lies under its number
    // (100 to 180).
    b.Label(card, {stat.x, 70.0f}, {280.0f, 60.0f}, stat.caption, 40.0f, hud::kPlate);
    screen.*stat.text = &b.Label(card, {stat.x, 140.0f}, {280.0f, 80.0f}, "0", 64.0f);
  }
}

void NameField(ScreenBuilder& b, bp::GameObject& card, OutfitCanvas& screen) {
  screen.nameHolderText = &b.Label(card, {470.0f, 330.0f}, {860.0f, 90.0f}, "", 72.0f);
  auto& face = b.Card(card, {470.0f, 230.0f}, {700.0f, 90.0f}, bp::ui::kWhite, "NameField");
  face.SetShape(bp::ui::UiShape::RoundedRectangle, 30.0f);
  // Measured in the field's own 700 by 90 box, whose centre is (350, 45). The placeholder takes
  // the same place, since the field shows one or the other.
  auto& typed = b.Label(face.Owner(), {350.0f, 45.0f}, {660.0f, 80.0f}, "", 48.0f);
  auto& placeholder = b.Label(face.Owner(), {350.0f, 45.0f}, {660.0f, 80.0f}, "Type a new name",
                              44.0f, bp::ui::Rgba8(0x9A, 0x9C, 0xB0));
  auto& field = face.Owner().AddComponent<bp::ui::InputField>();
  field.SetTextComponent(&typed);
  field.SetPlaceholder(&placeholder);
  field.SetCharacterLimit(12);
  // The field sits below the screen's own object and goes when it goes, so the captured reference
  // lasts as long as this listener.
  field.onEndEdit.AddListener([&screen](const std::string& entry) { screen.OnEndEdit(entry); });
  screen.nameEditText = &field;
}

// The card covers 130 to 730 on the screen, and the statistics card starts at 1790; the figure is
// seen in the gap between them. Positions inside are the card's own, from its bottom-left corner.
void BottomCard(ScreenBuilder& b, bp::GameObject& root, OutfitCanvas& screen) {
  auto& card = b.Card(root, {kMiddle, 430.0f}, {940.0f, 600.0f}, kOpaqueCard, "OutfitCard");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 60.0f);
  screen.outfitNameText = &b.Label(card.Owner(), {470.0f, 520.0f}, {860.0f, 100.0f}, "", 76.0f);
  bp::ui::Button& claim = Tapped(b, card.Owner(), {470.0f, 370.0f}, {640.0f, 170.0f}, kGreen,
                                 "<b>CLAIM</b>", 72.0f, [&screen] { screen.OnClikGetWithRV(); });
  // In the button's own 640 by 170 box, this is close to the top right corner.
  screens::AdBadge(b, claim.Owner(), {590.0f, 155.0f});
  claim.Owner().SetName("ClaimOutfit");
  // The whole object is kept, not just its Button, so that switching it off takes the caption and
  // the badge along.
  screen.getWithRVButton = &claim.Owner();
  Tapped(b, card.Owner(), {470.0f, 160.0f}, {420.0f, 140.0f}, hud::kPlate, "<b>BACK</b>", 60.0f,
         [&screen] { screen.Show(false); })
      .Owner()
      .SetName("OutfitBack");
}

}  // namespace

// Gives the first UIManager found on the scene's objects, or null. AddRoundScreens creates it, so
// it must run before AddOutfitScreen and AddPartyHouse, which otherwise return without building
// anything.
UIManager* RoundUI(bp::Scene& scene) {
  for (const auto& object : scene.Objects()) {
    if (auto* ui = object->GetComponent<UIManager>()) return ui;
  }
  return nullptr;
}

// The home group must already be registered, as GroupScreens does. The result is null when its
// object carries no MainMenuCanvas; callers check that before they attach their callbacks.
MainMenuCanvas* MenuOf(UIManager& ui) {
  return ui.uiGroupController.GetCanvasGroup(Group::HomeScreen)
      .Owner()
      .GetComponent<MainMenuCanvas>();
}

void AddOutfitScreen(bp::Scene& scene) {
  UIManager* ui = RoundUI(scene);
  if (!ui) return;
  ScreenBuilder b(scene);
  // Over every group, which it hides while it is open.
  bp::GameObject& root = b.Stretched(ui->Owner(), "OutfitScreen");
  // Takes the taps that miss its buttons.
  root.AddComponent<bp::ui::Image>().SetColor(bp::ui::Rgba8(0, 0, 0, 0));
  root.AddComponent<bp::ui::CanvasGroup>();
  auto& screen = root.AddComponent<OutfitCanvas>();
  if (MainMenuCanvas* menu = MenuOf(*ui)) {
    // The menu is a separate object, so it keeps a Ref: once the screen is destroyed, Get gives
    // null and the tap does nothing.
    menu->openOutfits = [outfits = bp::Ref<OutfitCanvas>(&screen)] {
      if (auto* live = outfits.Get()) live->Show(true);
    };
  }
  // Covers 830 to 1930, so its upper 140 units run behind the statistics card, which is opaque and
  // is added later to be drawn over it.
  auto& tint = b.Card(root, {kMiddle, 1380.0f}, {1125.0f, 1100.0f}, kGrey, "GreyTint");
  tint.SetShape(bp::ui::UiShape::Rectangle);
  tint.SetRaycastTarget(false);
  screen.greyTint = &tint.Owner();
  auto& top = b.Card(root, {kMiddle, 1990.0f}, {940.0f, 400.0f}, kOpaqueCard, "StatsCard");
  top.SetShape(bp::ui::UiShape::RoundedRectangle, 60.0f);
  Statistics(b, top.Owner(), screen);
  NameField(b, top.Owner(), screen);
  // The arrows mirror each other: 115 from the left edge, and 1125 - 1010 = 115 from the right
  // one.
  for (const bool right : {false, true}) {
    auto& arrow = Tapped(b, root, {right ? 1010.0f : 115.0f, 1300.0f}, {170.0f, 170.0f},
                         hud::kPlate, right ? "<b>></b>" : "<b><</b>", 96.0f,
                         [&screen, right] { screen.CycleThroughOutfits(right); });
    arrow.Owner().SetName(right ? "OutfitRight" : "OutfitLeft");
    (right ? screen.outfitRightButton : screen.outfitLeftButton) = &arrow.Owner();
  }
  BottomCard(b, root, screen);
  // Only stored here. Leaving the stage out of scene loading spares its cost when the player never
  // opens the screen.
  screen.buildPreview = [&scene, &screen] { return BuildStage(scene, screen); };
  root.SetActive(false);
}

}  // namespace content::scenes
