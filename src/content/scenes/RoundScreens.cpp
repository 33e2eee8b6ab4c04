// The round's screens: one plain screen per UI group, the texts the round writes to, and
// the home screen.

#include "content/hud/ClothRewardPanel.h"
#include "content/hud/Crosshair.h"
#include "content/hud/HudBuilder.h"
#include "content/hud/HudLook.h"
#include "content/hud/LevelCompletedScreen.h"
#include "content/hud/MinigameTitle.h"
#include "content/hud/MultiShootPanel.h"
#include "content/hud/WeaponScreens.h"
#include "content/scenes/HomeScreen.h"
#include "content/scenes/JoystickWidget.h"
#include "content/scenes/MainMenuCanvas.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/MenuScreens.h"
#include "content/screens/HomeLayout.h"
#include "content/screens/OfferScreens.h"
#include "content/screens/ScreenBuilder.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "tournament/WeaponCanvas.h"

namespace content::scenes {

namespace {

using Group = UIGroupController::Group;
using content::screens::kCard;
using content::screens::kCoral;
using content::screens::kMiddle;
using content::screens::kWidth;
using content::screens::ScreenBuilder;
// The title's centre, measured from the bottom: at 110 high it covers 2040 to 2150.
constexpr float kTitleHeight = 2095.0f;
const bp::Vec2 kTitleSize{560.0f, 110.0f};

// A round button with a shield: the player's privacy choices.
void PrivacyButton(ScreenBuilder& b, bp::GameObject& screen, HomeScreen& menu, UIManager& ui) {
  namespace home = content::screens::home;
  auto& face = b.Card(screen, home::kPrivacyCentre, home::kPrivacySize, content::hud::kPlate,
                      "PrivacyButton");
  face.SetShape(bp::ui::UiShape::Circle);
  const float middle = home::kPrivacySize.x / 2.0f;
  content::hud::ShieldIcon(b, face.Owner(), {middle, 112.0f}, 72.0f);
  b.Label(face.Owner(), {middle, 48.0f}, {170.0f, 50.0f}, "Privacy", 40.0f, bp::ui::kWhite);
  auto& button = face.Owner().AddComponent<bp::ui::Button>();
  button.SetTransition(bp::ui::Selectable::Transition::Scale);
  // The tap is registered with the home group, unlike the outfit screen's buttons, which belong to
  // no group and listen on their own.
  ui.uiGroupController.OnTap(Group::HomeScreen, button, [&menu] { menu.OnClickPrivacyButton(); });
  menu.privacyButton = &face.Owner();
  // Stays hidden until it is activated through menu.privacyButton.
  face.Owner().SetActive(false);
}

// The HomeScreen added here is what AddRoundScreens looks for afterwards, to pass its play button
// to the HUD and the component itself to the menu screens. Without it the menu screens are not
// built.
void HomeScreenContent(ScreenBuilder& b, bp::GameObject& screen, UIManager& ui) {
  namespace home = content::screens::home;
  b.Label(screen, home::kTitleCentre, home::kTitleSize, "<b>Bottle\nParty</b>", 104.0f)
      .Owner()
      .SetName("Title");
  auto& menu = screen.AddComponent<HomeScreen>();
  // A dark plate like the money's above it: it reads over sand, grass and snow alike.
  bp::GameObject& card = b.Card(screen, home::kLevelCardCentre, home::kLevelCardSize,
                                content::hud::kPlate, "LevelCard")
                             .Owner();
  // Leaves 20 units free on either side of the centred labels.
  const float across = home::kLevelCardSize.x - 40.0f;
  menu.levelText = &b.Label(card, {home::kLevelCardSize.x / 2.0f, 135.0f}, {across, 100.0f},
                            "LEVEL 1", 80.0f, bp::ui::kWhite);
  menu.mapText = &b.Label(card, {home::kLevelCardSize.x / 2.0f, 60.0f}, {across, 70.0f}, "",
                          HomeScreen::kMapTextSize, content::hud::kBone);
  PrivacyButton(b, screen, menu, ui);
  // Gets no listener here; AddRoundScreens hands the button on to BuildHud.
  menu.playButton = &b.Button(screen, home::kPlayCentre, home::kPlaySize, kCoral, "<b>PLAY</b>",
                              92.0f, bp::ui::kWhite)
                         .button;
}

// Low in the middle, where a thumb rests: a fixed ring and the knob it holds.
void RunningScreenContent(ScreenBuilder& b, bp::GameObject& screen) {
  constexpr float kBase = 340.0f;
  auto& base = b.Card(screen, {kMiddle, 430.0f}, {kBase, kBase},
                      bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0x55), "JoystickBase");
  base.SetShape(bp::ui::UiShape::Circle);
  auto& knob = b.Card(base.Owner(), {kBase / 2.0f, kBase / 2.0f}, {150.0f, 150.0f},
                      bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0xE6), "JoystickKnob");
  knob.SetShape(bp::ui::UiShape::Circle);
  // Touches on the knob must fall through to the ring, whose object carries the JoystickWidget.
  knob.SetRaycastTarget(false);
  auto& widget = base.Owner().AddComponent<JoystickWidget>();
  auto* handle = knob.Owner().GetComponent<bp::ui::RectTransform>();
  // Centred on the base, where the widget moves it from.
  handle->SetAnchors(bp::Vec2(0.5f), bp::Vec2(0.5f));
  handle->SetPivot(bp::Vec2(0.5f));
  // With the anchors at the ring's middle and the pivot at the knob's own, zero is the rest
  // position, and any other value is directly the knob's offset from the centre.
  handle->SetAnchoredPosition(bp::Vec2(0.0f));
  // Once the anchors meet in one point, the size delta is the full size, so the 150 has to be
  // given again after they change.
  handle->SetSizeDelta(bp::Vec2(150.0f));
  widget.knob = handle;
  // Sits on the ring, so that one group governs the ring and the knob inside it together.
  widget.shown = &base.Owner().AddComponent<bp::ui::CanvasGroup>();
}

// Walks the enum by number, so the values from HomeScreen to PartyHouse must stay contiguous, and
// a group added after PartyHouse would get no screen. A group without a branch of its own falls to
// the last one, a card with its name as title; the empty PartyHouse branch is there to keep that
// card off its screen.
void GroupScreens(ScreenBuilder& b, bp::GameObject& canvas, UIManager& ui,
                  const content::WeaponCatalog& weapons) {
  for (int value = static_cast<int>(Group::HomeScreen);
       value <= static_cast<int>(Group::PartyHouse); ++value) {
    const auto group = static_cast<Group>(value);
    bp::GameObject& screen = b.Stretched(canvas, ToString(group));
    // Registered before the content is built, since many of the builders below receive ui. MenuOf
    // and AddPartyHouse later fetch their screens through these entries.
    ui.uiGroupController.uiGroups[group] = &screen.AddComponent<bp::ui::CanvasGroup>();
    if (group == Group::HomeScreen) {
      HomeScreenContent(b, screen, ui);
    } else if (group == Group::Running) {
      RunningScreenContent(b, screen);
    } else if (group == Group::Shooting) {
      content::hud::AddCrosshair(b, screen);
    } else if (group == Group::ContinuePanel) {
      content::screens::BuildContinuePanel(b, screen, ui);
    } else if (group == Group::SkipLevelPanel) {
      content::screens::BuildSkipLevelPanel(b, screen, ui);
    } else if (group == Group::NoAmmo) {
      content::screens::BuildNoAmmoPopup(b, screen);
    } else if (group == Group::Bottle) {
      content::screens::BuildBottleOffers(b, screen, weapons);
    } else if (group == Group::ClothingRewardPanel) {
      content::hud::BuildClothRewardPanel(b, screen, ui);
    } else if (group == Group::PartyHouse) {
      // Built with the party house (AddPartyHouse).
    } else if (group == Group::Leaderboard) {
      BuildLeaderboardScreen(b, screen, ui);
    } else if (group == Group::MultiShootUnlockPanel) {
      content::hud::BuildMultiShootUnlockPanel(b, screen, ui);
    } else if (group == Group::WeaponRewardPanel) {
      content::hud::BuildWeaponRewardPanel(b, screen, ui, weapons);
    } else {
      // Over sky, grass and snow alike: dark ink on a light card, under the money.
      b.Card(screen, {kMiddle, kTitleHeight}, kTitleSize, kCard, "TitleCard");
      auto& title = b.Label(screen, {kMiddle, kTitleHeight}, kTitleSize,
                            fmt::format("<b>{}</b>", ToString(group)), 64.0f);
      // The other titles keep their group's name; this one is handed to a component that holds on
      // to the label.
      if (group == Group::Football)
        title.Owner().AddComponent<content::hud::MinigameTitle>().text = &title;
    }
  }
}

}  // namespace

// The order matters: the UIManager must exist before the builders that take it, and GroupScreens
// must run before the search for the HomeScreen and before MenuOf, which both depend on its
// screens. AddOutfitScreen and AddPartyHouse in turn need the UIManager made here.
void AddRoundScreens(bp::Scene& scene, const content::WeaponCatalog& weapons) {
  ScreenBuilder b(scene);
  bp::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<bp::ui::Canvas>();
  auto& ui = canvas.AddComponent<UIManager>();
  content::hud::BuildLevelCompletedScreen(b, canvas, ui);
  GroupScreens(b, canvas, ui, weapons);
  // The argument includes inactive objects, so the home screen is found even while it is switched
  // off.
  auto* home = canvas.GetComponentInChildren<HomeScreen>(true);
  // Without a home screen the HUD is still built, with null for the play button.
  content::hud::BuildHud(scene, canvas, ui, home ? home->playButton.Get() : nullptr);
  content::hud::BuildWeaponShop(b, canvas, weapons);
  if (home) BuildMenuScreens(b, canvas, ui, *home);
  if (MainMenuCanvas* menu = MenuOf(ui)) {
    // Looks the shop up at each tap and captures nothing, so no pointer can go stale; with no shop
    // the tap does nothing.
    menu->openWeaponShop = [] {
      if (auto* shop = WeaponCanvas::Instance()) shop->Show();
    };
  }
}

}  // namespace content::scenes
