// The round's screens: one plain screen per UI group, the texts the round writes to, and
// the home screen.

#include "content/hud/Crosshair.h"
#include "content/hud/HudBuilder.h"
#include "content/hud/MinigameTitle.h"
#include "content/scenes/HomeScreen.h"
#include "content/scenes/JoystickWidget.h"
#include "content/scenes/MainSceneParts.h"
#include "content/screens/OfferScreens.h"
#include "content/screens/ScreenBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "ui/UIManager.h"

namespace content::scenes {

namespace {

using Group = UIGroupController::Group;
using content::screens::kCard;
using content::screens::kCoral;
using content::screens::kMiddle;
using content::screens::kWidth;
using content::screens::ScreenBuilder;
constexpr float kTitleHeight = 2095.0f;
const bp::Vec2 kTitleSize{560.0f, 110.0f};

// The title each plain screen shows until its own screen is built.
const char* TitleOf(Group group) {
  switch (group) {
    case Group::Leaderboard:
      return "LEADERBOARD";
    default:
      return ToString(group);
  }
}

void HomeScreenContent(ScreenBuilder& b, bp::GameObject& screen) {
  b.Label(screen, {kMiddle, 1900.0f}, {kWidth, 200.0f}, "<b>Bottle Party</b>", 130.0f);
  auto& home = screen.AddComponent<HomeScreen>();
  b.Card(screen, {kMiddle, 1560.0f}, {760.0f, 260.0f}, kCard, "LevelCard");
  home.levelText = &b.Label(screen, {kMiddle, 1610.0f}, {760.0f, 110.0f}, "LEVEL 1", 84.0f);
  home.mapText = &b.Label(screen, {kMiddle, 1500.0f}, {760.0f, 80.0f}, "", 54.0f);
  home.playButton = &b.Button(screen, {kMiddle, 420.0f}, {760.0f, 200.0f}, kCoral, "<b>PLAY</b>",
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
  knob.SetRaycastTarget(false);
  auto& widget = base.Owner().AddComponent<JoystickWidget>();
  auto* handle = knob.Owner().GetComponent<bp::ui::RectTransform>();
  // Centred on the base, where the widget moves it from.
  handle->SetAnchors(bp::Vec2(0.5f), bp::Vec2(0.5f));
  handle->SetPivot(bp::Vec2(0.5f));
  handle->SetAnchoredPosition(bp::Vec2(0.0f));
  handle->SetSizeDelta(bp::Vec2(150.0f));
  widget.knob = handle;
  widget.shown = &base.Owner().AddComponent<bp::ui::CanvasGroup>();
}

void GroupScreens(ScreenBuilder& b, bp::GameObject& canvas, UIManager& ui) {
  for (int value = static_cast<int>(Group::HomeScreen);
       value <= static_cast<int>(Group::PartyHouse); ++value) {
    const auto group = static_cast<Group>(value);
    bp::GameObject& screen = b.Stretched(canvas, ToString(group));
    ui.uiGroupController.uiGroups[group] = &screen.AddComponent<bp::ui::CanvasGroup>();
    if (group == Group::HomeScreen) {
      HomeScreenContent(b, screen);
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
      content::screens::BuildBottleOffers(b, screen);
    } else if (group == Group::Leaderboard) {
      b.Card(screen, {kMiddle, 1250.0f}, {900.0f, 1300.0f}, kCard, "Board");
      b.Label(screen, {kMiddle, 1800.0f}, {900.0f, 120.0f}, TitleOf(group), 80.0f);
      ui.leaderboardText = &b.Label(screen, {kMiddle, 1200.0f}, {820.0f, 1000.0f}, "", 56.0f);
    } else {
      // Over sky, grass and snow alike: dark ink on a light card, under the money.
      b.Card(screen, {kMiddle, kTitleHeight}, kTitleSize, kCard, "TitleCard");
      auto& title = b.Label(screen, {kMiddle, kTitleHeight}, kTitleSize,
                            fmt::format("<b>{}</b>", TitleOf(group)), 64.0f);
      if (group == Group::Football)
        title.Owner().AddComponent<content::hud::MinigameTitle>().text = &title;
    }
  }
}

}  // namespace

void AddRoundScreens(bp::Scene& scene) {
  ScreenBuilder b(scene);
  bp::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<bp::ui::Canvas>();
  auto& ui = canvas.AddComponent<UIManager>();
  GroupScreens(b, canvas, ui);
  const auto* home = canvas.GetComponentInChildren<HomeScreen>(true);
  content::hud::BuildHud(scene, canvas, ui, home ? home->playButton.Get() : nullptr);
}

}  // namespace content::scenes
