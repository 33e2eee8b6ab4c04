/*
 * Creates the widgets around the home screen and connects their taps to the components that answer
 * them. The helpers take MainMenuCanvas or HomeScreen by reference and store pointers to the new
 * widgets in its fields, through which the component reaches them afterwards. The button actions
 * capture components by reference, so those components must live as long as the buttons. Menu
 * buttons answer through the home screen's group, while the settings and the pause panel hang
 * directly under the canvas and listen to their buttons themselves, since they must work while
 * that group is not showing.
 */
#include "content/scenes/MenuScreens.h"

#include <fmt/format.h>

#include <string>

#include "content/hud/HudLook.h"
#include "content/scenes/BackNavigation.h"
#include "content/scenes/HomeScreen.h"
#include "content/scenes/MainMenuCanvas.h"
#include "content/scenes/PausePanel.h"
#include "content/screens/ScreenBuilder.h"
#include "gameui/KeyboardNavigation.h"
#include "gameui/PlayerNameRule.h"
#include "gameui/ProgressBarPlan.h"
#include "gameui/SensitivitySlider.h"
#include "gameui/SettingsController.h"
#include "gameui/SettingsPanel.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content::scenes {

namespace {

using Group = UIGroupController::Group;
using screens::kCard;
using screens::kCoral;
using screens::kInk;
using screens::kMiddle;
using screens::ScreenBuilder;

// Alpha 0xC8 is 200 of 255, about 78 percent, so what lies underneath stays faintly visible.
const bp::ui::Color kShade = bp::ui::Rgba8(0x10, 0x12, 0x20, 0xC8);
const bp::ui::Color kBoard = bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0xF5);
// Diameter of the round buttons. RoundButton and NewMarker both derive their inner positions from
// it.
constexpr float kRoundButton = 125.0f;
// The side columns beside the circle of characters, under the title and the level card.
constexpr float kLeftColumn = 125.0f;
// Mirrors the left column: its centres lie as far from the right edge as the left ones do from the
// left.
constexpr float kRightColumn = screens::kWidth - 125.0f;
// Centre of the topmost button; y grows upwards, so lower rows subtract steps. The three left
// buttons sit at 1560, 1375 and 1190.
constexpr float kColumnTop = 1560.0f;
// From centre to centre: with 125-unit buttons, 60 units stay free between two faces.
constexpr float kColumnStep = 185.0f;
// Field characters beyond the longest name, so a long paste shows the warning, not a cut.
constexpr int kFieldLimit = kLongestPlayerName * 2;

// Dims what lies under a screen that takes every tap.
void Shade(ScreenBuilder& b, bp::GameObject& screen) {
  auto& shade = b.Card(screen, {kMiddle, screens::kHeight / 2.0f},
                       {screens::kWidth, screens::kHeight}, kShade, "Shade");
  // A plain rectangle also covers the screen's corners, which a rounded shape would leave
  // undimmed.
  shade.SetShape(bp::ui::UiShape::Rectangle);
}

// A round button with a word under it; the tap goes to `action` while `group` shows.
bp::ui::Image& RoundButton(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                           const std::string& word, UIManager& ui, Group group,
                           std::function<void()> action, float fontSize = 26.0f) {
  auto& face = b.Card(parent, centre, {kRoundButton, kRoundButton}, hud::kPlate, word + "Button");
  // The button joins the side buttons only if its parent already carries MainMenuCanvas, so that
  // component must be added to the home screen before a button is built. Added later, the lookup
  // would find nothing and HideSideButtons would have no buttons to work on.
  if (auto* menu = parent.GetComponent<MainMenuCanvas>(); menu && group == Group::HomeScreen) {
    menu->sideButtons.emplace_back(&face.Owner());
  }
  face.SetShape(bp::ui::UiShape::Circle);
  // The label's box is wider than the face, 140 against 125, and wrapping is off, so a long word
  // runs past the circle's edge on one line instead of breaking.
  b.Label(face.Owner(), {kRoundButton / 2.0f, kRoundButton / 2.0f}, {140.0f, 120.0f},
          fmt::format("<b>{}</b>", word), fontSize, bp::ui::kWhite)
      .SetWrap(false);
  // Pressed and highlighted, it grows about its middle.
  screens::PivotAtCentre(face.Owner());
  auto& button = face.Owner().AddComponent<bp::ui::Button>();
  button.SetTransition(bp::ui::Selectable::Transition::Scale);
  // The face goes back to the caller, which hangs a marker on it or keeps it as a switch's
  // background.
  ui.uiGroupController.OnTap(group, button, std::move(action));
  return face;
}

// Puts a hidden "!" dot on the button's upper right edge and returns its object, for the caller to
// store where the menu can switch it on. The centre is at 125 - 18 = 107 on both axes, so the
// 44-unit dot spans 85 to 129 and overhangs the button by 4 units.
bp::GameObject& NewMarker(ScreenBuilder& b, bp::GameObject& button) {
  auto& dot = b.Card(button, {kRoundButton - 18.0f, kRoundButton - 18.0f}, {44.0f, 44.0f},
                     bp::ui::kWhite, "NewMarker");
  dot.SetShape(bp::ui::UiShape::Circle);
  // The dot takes no taps, so touching it does not keep them from the button below.
  dot.SetRaycastTarget(false);
  b.Label(dot.Owner(), {22.0f, 22.0f}, {44.0f, 44.0f}, "<b>!</b>", 34.0f, kInk);
  dot.Owner().SetActive(false);
  return dot.Owner();
}

// The left column, from top to bottom. Only GUNS and OUTFITS get a marker, and the actions go
// through the menu, so what an entry opens can be set after the buttons exist.
void Entries(ScreenBuilder& b, bp::GameObject& home, UIManager& ui, MainMenuCanvas& menu) {
  RoundButton(b, home, {kLeftColumn, kColumnTop}, "HOUSE", ui, Group::HomeScreen,
              [&menu] { menu.ShowPartyHouse(true); });
  auto& guns = RoundButton(b, home, {kLeftColumn, kColumnTop - kColumnStep}, "GUNS", ui,
                           Group::HomeScreen, [&menu] { menu.OnClickWeaponShop(); });
  menu.newWeaponIdentifier = &NewMarker(b, guns.Owner());
  auto& outfits = RoundButton(b, home, {kLeftColumn, kColumnTop - 2.0f * kColumnStep}, "OUTFITS",
                              ui, Group::HomeScreen, [&menu] { menu.OnClickOutfits(); });
  menu.newOutfitIdentifier = &NewMarker(b, outfits.Owner());
  // One notice serves the column, 120 units below the OUTFITS button: 1560 - 370 - 120 = 1070. It
  // stays hidden until the menu shows it.
  auto& notice = b.Label(home, {330.0f, kColumnTop - 2.0f * kColumnStep - 120.0f}, {520.0f, 60.0f},
                         "<b>Coming soon</b>", 40.0f, bp::ui::kWhite);
  notice.SetOutline(kInk, 0.2f);
  notice.Owner().SetActive(false);
  menu.entryNotice = &notice;
}

// The right column. The menu keeps each button's face as the background it colours for on and off,
// and the word on it as the label.
void Switches(ScreenBuilder& b, bp::GameObject& home, UIManager& ui, MainMenuCanvas& menu) {
  auto& sound = RoundButton(b, home, {kRightColumn, kColumnTop}, "SOUND", ui, Group::HomeScreen,
                            [&menu] { menu.OnClickVolumeButton(); });
  menu.soundBG = &sound;
  // Finds the word RoundButton has just put under the face. A second text added to the face
  // earlier could be picked up instead.
  menu.soundLabel = sound.Owner().GetComponentInChildren<bp::ui::Text>();
  auto& haptic = RoundButton(b, home, {kRightColumn, kColumnTop - kColumnStep}, "VIBRATE", ui,
                             Group::HomeScreen, [&menu] { menu.OnClickHapticButton(); });
  menu.hapticBG = &haptic;
  menu.hapticLabel = haptic.Owner().GetComponentInChildren<bp::ui::Text>();
  // Replaces the white RoundButton gives its words. Both labels are used without a null check,
  // which relies on RoundButton creating one each time.
  for (auto* label : {menu.soundLabel.Get(), menu.hapticLabel.Get()}) label->SetColor(kInk);
}

// Child 1 of a slot holds one icon per ProgressIcon after None, in that order.
void SlotIcons(ScreenBuilder& b, bp::GameObject& icons) {
  constexpr float kIcon = 30.0f;
  // The six icons share this spot, so they overlap unless just the wanted one is active. A new
  // icon has to be inserted at its place in the enum, since position and name both identify it.
  const bp::Vec2 at{kSlotWidth / 2.0f, kSlotHeightWithIcon - 36.0f};
  hud::EggIcon(b, icons, at, kIcon).SetName("Kept");
  hud::SkullIcon(b, icons, at, kIcon).SetName("Boss");
  hud::BallIcon(b, icons, at, kIcon).SetName("Football");
  // Golf reuses the ball at 0.7 of the size, 21 units instead of 30; its name tells it from the
  // football.
  auto& golf = hud::BallIcon(b, icons, at, kIcon * 0.7f);
  golf.SetName("Golf");
  auto& pilates = b.Card(icons, at, {kIcon, kIcon}, bp::ui::Rgba8(0xC7, 0x7D, 0xFF), "Pilates");
  pilates.SetShape(bp::ui::UiShape::Circle);
  b.Label(icons, at, {kIcon * 1.6f, kIcon}, "<b>x3</b>", 20.0f, hud::kGold)
      .Owner()
      .SetName("MultiShoot");
}

// Builds five slots in a bar laid out 300 units wide and then scaled by 2.2, which makes it 660
// wide on the canvas. Sizes inside the bar are therefore in unscaled units.
void ProgressBar(ScreenBuilder& b, bp::GameObject& home, MainMenuCanvas& menu) {
  constexpr int kSlots = 5;
  constexpr float kScale = 2.2f;
  constexpr float kStep = 60.0f;
  bp::GameObject& bar =
      b.Element(home, {kMiddle, 870.0f}, {kStep * kSlots, kSlotHeightWithIcon}, "ProgressBar");
  // The pivot must be central before scaling, or the bar would grow away from its place instead of
  // about its middle.
  screens::PivotAtCentre(bar);
  bar.GetTransform().SetLocalScale(bp::Vec3(kScale, kScale, 1.0f));
  for (int i = 0; i < kSlots; ++i) {
    // The half step centres each slot in its share of the bar: 30, 90, 150, 210 and 270.
    const float x = kStep * (static_cast<float>(i) + 0.5f);
    auto& slot = b.Card(bar, {x, kSlotHeightWithIcon / 2.0f}, {kSlotWidth, kSlotHeight},
                        hud::kPlate, fmt::format("Slot{}", i));
    slot.SetShape(bp::ui::UiShape::RoundedRectangle, 12.0f);
    // Created before the icons because the menu finds a slot's parts by index: the marker has to
    // be child 0 and the icons child 1.
    auto& marker =
        b.Card(slot.Owner(), {kSlotWidth / 2.0f, 20.0f}, {22.0f, 22.0f}, bp::ui::kWhite, "Marker");
    marker.SetShape(bp::ui::UiShape::Circle);
    SlotIcons(b, b.Element(slot.Owner(), {kSlotWidth / 2.0f, kSlotHeightWithIcon / 2.0f},
                           {kSlotWidth, kSlotHeightWithIcon}, "Icons"));
    auto* place = slot.Owner().GetComponent<bp::ui::RectTransform>();
    // Slots grow upwards from the bar's floor.
    place->SetPivot({0.5f, 0.0f});
    // Moving the pivot to the bottom edge changes what the position refers to, so it is set again:
    // y 0 puts that edge on the floor, and a later change of height moves only the top.
    place->SetAnchoredPosition({x, 0.0f});
    menu.progressBarItems.emplace_back(place);
  }
  menu.progressBar = &bar;
}

void MultishootNotice(ScreenBuilder& b, bp::GameObject& home, UIManager& ui, MainMenuCanvas& menu) {
  bp::GameObject& notice = b.Stretched(home, "MultishootUnlockPanel");
  Shade(b, notice);
  auto& card = b.Card(notice, {kMiddle, 1250.0f}, {860.0f, 520.0f}, kCard, "Card");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 48.0f);
  b.Label(card.Owner(), {430.0f, 390.0f}, {780.0f, 120.0f}, "<b>MULTI-SHOT!</b>", 80.0f);
  b.Label(card.Owner(), {430.0f, 260.0f}, {780.0f, 120.0f},
          "From now on some levels give you\nmore than one shot.", 44.0f);
  auto okay = b.Button(card.Owner(), {430.0f, 100.0f}, {360.0f, 130.0f}, kCoral, "<b>OKAY</b>",
                       60.0f, bp::ui::kWhite);
  // Bound to the home screen's group because the notice is part of the menu and shows together
  // with it.
  ui.uiGroupController.OnTap(Group::HomeScreen, okay.button,
                             [&menu] { menu.OnClickMultishootUnlockOkay(); });
  notice.SetActive(false);
  menu.multishootUnlockPanel = &notice;
}

void PlayerCard(ScreenBuilder& b, bp::GameObject& home, HomeScreen& screen) {
  constexpr bp::Vec2 kSize{385.0f, 190.0f};
  auto& card = b.Card(home, {872.0f, 1836.0f}, kSize, hud::kPlate, "PlayerCard");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 40.0f);
  screen.playerName = &b.Label(card.Owner(), {kSize.x / 2.0f, 140.0f}, {kSize.x - 30.0f, 60.0f}, "",
                               44.0f, bp::ui::kWhite);
  const char* words[] = {"kills", "deaths", "wins"};
  // Paired with the words by index, so both arrays must keep the same order. The columns are
  // centred at x 70, 192 and 314.
  bp::Ref<bp::ui::Text>* counts[] = {&screen.statKill, &screen.statDeath, &screen.statWin};
  for (int i = 0; i < 3; ++i) {
    const float x = 70.0f + 122.0f * static_cast<float>(i);
    *counts[i] = &b.Label(card.Owner(), {x, 75.0f}, {115.0f, 55.0f}, "0", 46.0f, hud::kGold);
    b.Label(card.Owner(), {x, 30.0f}, {115.0f, 40.0f}, words[i], 28.0f, hud::kBone);
  }
}

// Builds the hidden card that asks for a name. Typing fills the input field, and OKAY hands over
// to HomeScreen::SubmitTypedName; the warning about the length is prepared here but starts hidden.
void NamePrompt(ScreenBuilder& b, bp::GameObject& home, UIManager& ui, HomeScreen& screen) {
  auto& card = b.Card(home, {kMiddle, 1250.0f}, {900.0f, 560.0f}, kCard, "NamePrompt");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 48.0f);
  b.Label(card.Owner(), {450.0f, 480.0f}, {820.0f, 90.0f}, "<b>What is your name?</b>", 64.0f);
  auto& box = b.Card(card.Owner(), {450.0f, 345.0f}, {760.0f, 120.0f}, bp::ui::kWhite, "Field");
  box.SetShape(bp::ui::UiShape::RoundedRectangle, 24.0f);
  auto& typed = b.Label(box.Owner(), {380.0f, 60.0f}, {720.0f, 100.0f}, "", 60.0f);
  // The player's text is shown literally: with rich text on, a typed "<b>" would act as markup and
  // vanish from view.
  typed.SetRichText(false);
  typed.SetWrap(false);
  auto& hint = b.Label(box.Owner(), {380.0f, 60.0f}, {720.0f, 100.0f}, "Tap to type", 56.0f,
                       bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0x66));
  auto& field = box.Owner().AddComponent<bp::ui::InputField>();
  field.SetTextComponent(&typed);
  field.SetPlaceholder(&hint);
  field.SetCharacterLimit(kFieldLimit);
  screen.nameInput = &field;
  auto& limits = b.Label(
      card.Owner(), {450.0f, 225.0f}, {820.0f, 70.0f},
      fmt::format("<b>{} to {} characters, please</b>", kShortestPlayerName, kLongestPlayerName),
      42.0f, bp::ui::Rgba8(0xC0, 0x39, 0x2B));
  limits.Owner().SetActive(false);
  screen.characterLimits = &limits.Owner();
  auto okay = b.Button(card.Owner(), {450.0f, 100.0f}, {360.0f, 130.0f}, kCoral, "<b>OKAY</b>",
                       60.0f, bp::ui::kWhite);
  ui.uiGroupController.OnTap(Group::HomeScreen, okay.button,
                             [&screen] { screen.SubmitTypedName(); });
  card.Owner().SetActive(false);
  // Despite its name this is the whole card, so switching it shows or hides the entire prompt; the
  // text field itself is in nameInput.
  screen.nameInputField = &card.Owner();
}

// A row button of the settings screen whose graphic fades when its setting is off.
bp::ui::Button& SettingButton(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                              bp::Vec2 size, const std::string& text,
                              std::function<void()> action) {
  auto made =
      b.Button(parent, centre, size, hud::kGold, fmt::format("<b>{}</b>", text), 48.0f, kInk);
  // Listens to the button directly instead of through a group, because the settings are open while
  // the active group is None.
  made.button.onClick.AddListener(std::move(action));
  return made.button;
}

// Builds the settings screen under the canvas, not under the home screen, so that it stays visible
// when the menu's group is faded out. The panel component is added before the buttons because
// their actions capture it.
SettingsPanel& Settings(ScreenBuilder& b, bp::GameObject& canvas) {
  bp::GameObject& screen = b.Stretched(canvas, "SettingsPanel");
  Shade(b, screen);
  auto& board = b.Card(screen, {kMiddle, 1250.0f}, {960.0f, 1500.0f}, kBoard, "Board");
  board.SetShape(bp::ui::UiShape::RoundedRectangle, 64.0f);
  bp::GameObject& in = board.Owner();
  auto& panel = screen.AddComponent<SettingsPanel>();
  b.Label(in, {480.0f, 1400.0f}, {880.0f, 110.0f}, "<b>SETTINGS</b>", 84.0f, hud::kGold);
  constexpr bp::Vec2 kHalf{400.0f, 130.0f};
  panel.soundsButton = &SettingButton(b, in, {260.0f, 1230.0f}, kHalf, "SOUND",
                                      [&panel] { panel.OnClickVolumeButton(); });
  panel.hapticButton = &SettingButton(b, in, {700.0f, 1230.0f}, kHalf, "VIBRATION",
                                      [&panel] { panel.OnClickHapticButton(); });
  b.Label(in, {480.0f, 1080.0f}, {880.0f, 100.0f}, "Text size", 48.0f, bp::ui::kWhite);
  // The panel's button array sets the count, so kTextSizes needs at least as many entries. Each
  // action captures its percent by value, as the variable ends with the loop pass.
  for (std::size_t i = 0; i < panel.textSizeButtons.size(); ++i) {
    const int percent = SettingsController::kTextSizes[i];
    panel.textSizeButtons[i] = &SettingButton(
        b, in, {190.0f + 290.0f * static_cast<float>(i), 960.0f}, {260.0f, 120.0f},
        fmt::format("{}%", percent), [&panel, percent] { panel.OnClickTextSize(percent); });
  }
  panel.reducedMotionButton =
      &SettingButton(b, in, {480.0f, 790.0f}, {840.0f, 130.0f}, "REDUCED MOTION",
                     [&panel] { panel.OnClickReducedMotion(); });
  panel.colourSafeButton =
      &SettingButton(b, in, {480.0f, 630.0f}, {840.0f, 130.0f}, "COLOUR-SAFE PALETTE",
                     [&panel] { panel.OnClickColourSafe(); });
  auto& value = b.Label(in, {480.0f, 480.0f}, {840.0f, 100.0f}, "", 48.0f, bp::ui::kWhite);
  auto& track = b.Card(in, {480.0f, 390.0f}, {760.0f, 40.0f}, bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0x40),
                       "SensitivityTrack");
  auto& fill = b.Card(track.Owner(), {380.0f, 20.0f}, {760.0f, 40.0f}, hud::kGold, "Fill");
  fill.SetRaycastTarget(false);
  auto* fillPlace = fill.Owner().GetComponent<bp::ui::RectTransform>();
  // Anchors at both corners with no extra size and no offset make the fill cover its track exactly
  // before the slider takes charge of it.
  fillPlace->SetAnchors(bp::Vec2(0.0f), bp::Vec2(1.0f));
  fillPlace->SetSizeDelta(bp::Vec2(0.0f));
  fillPlace->SetAnchoredPosition(bp::Vec2(0.0f));
  auto& slider = track.Owner().AddComponent<bp::ui::Slider>();
  slider.SetRange(0.5f, 6.0f);
  slider.SetFillRect(fillPlace);
  auto& sensitivity = track.Owner().AddComponent<SensitivitySlider>();
  sensitivity.slider = &slider;
  sensitivity.sliderValueText = &value;
  // Added after the range and the fill are set, so no change made during that setup can reach
  // UpdateSensitivity.
  slider.onValueChanged.AddListener([&sensitivity](float) {
    sensitivity.UpdateValueText();
    sensitivity.UpdateSensitivity();
  });
  auto close = b.Button(in, {480.0f, 170.0f}, {460.0f, 140.0f}, kCoral, "<b>CLOSE</b>", 64.0f,
                        bp::ui::kWhite);
  close.button.onClick.AddListener([&panel] { panel.Close(); });
  screen.SetActive(false);
  return panel;
}

// The component sits on a holder that stays active, while only the child screen is shown and
// hidden; PausePanel therefore remains active with its panel hidden.
PausePanel& Pause(ScreenBuilder& b, bp::GameObject& canvas, SettingsPanel& settings) {
  bp::GameObject& holder = b.Stretched(canvas, "Pause");
  auto& pause = holder.AddComponent<PausePanel>();
  bp::GameObject& screen = b.Stretched(holder, "PausePanel");
  Shade(b, screen);
  auto& board = b.Card(screen, {kMiddle, 1250.0f}, {860.0f, 900.0f}, kBoard, "Board");
  board.SetShape(bp::ui::UiShape::RoundedRectangle, 64.0f);
  b.Label(board.Owner(), {430.0f, 790.0f}, {780.0f, 120.0f}, "<b>PAUSED</b>", 90.0f, hud::kGold);
  const std::pair<const char*, std::function<void()>> rows[] = {
      {"<b>RESUME</b>", [&pause] { pause.Resume(); }},
      {"<b>SETTINGS</b>", [&pause] { pause.OpenSettings(); }},
      {"<b>QUIT TO MENU</b>", [&pause] { pause.QuitToMenu(); }},
  };
  // The rows stand at y 590, 390 and 190. Only the first lies above 500, so RESUME alone gets the
  // coral face with white text; moving the rows across 500 would change their colours.
  float y = 590.0f;
  for (const auto& [text, action] : rows) {
    auto made =
        b.Button(board.Owner(), {430.0f, y}, {640.0f, 150.0f}, y > 500.0f ? kCoral : hud::kGold,
                 text, 60.0f, y > 500.0f ? bp::ui::kWhite : kInk);
    made.button.onClick.AddListener(action);
    y -= 200.0f;
  }
  screen.SetActive(false);
  pause.panel = &screen;
  pause.settings = &settings;
  return pause;
}

// The settings stand alone on the screen: the menu fades out under them and back after,
// and a paused round's panel makes way for them.
void SettingsEntry(ScreenBuilder& b, bp::GameObject& home, UIManager& ui, SettingsPanel& settings,
                   PausePanel& pause, MainMenuCanvas& menu) {
  RoundButton(
      b, home, {975.0f, 250.0f}, "SETTINGS", ui, Group::HomeScreen,
      [&settings, &ui] {
        // Gone at once, not faded: the settings' texts would stand over the menu's.
        ui.ActivateGroup(Group::None);
        // Inside this action, menu is the home screen's canvas group and not the MainMenuCanvas of
        // the enclosing function.
        auto& menu = ui.uiGroupController.GetCanvasGroup(Group::HomeScreen);
        FadeCanvasGroup(menu, false, 0.0f);
        // Set outright, so the menu is invisible before the settings open, whenever the fade
        // itself is carried out.
        menu.SetAlpha(0.0f);
        settings.Open();
      },
      25.0f);
  // Closing leads back to where the settings were opened. A pause that is still open gets its
  // panel back; otherwise the menu returns, but only if no group has become active and no round is
  // in play. Group None also occurs during a round, so without the second check the menu could
  // appear over the game.
  settings.closed.AddListener([&ui, &pause, &menu] {
    // The palette may have changed under the menu.
    menu.SetupSettingsScreen();
    menu.RefreshUnlockNotifications();
    // Only a bar already on show is set up again; a hidden one is left alone.
    if (menu.progressBar && menu.progressBar->ActiveSelf()) menu.SetupProgressBar();
    if (pause.IsOpen()) {
      if (auto* panel = pause.panel.Get()) panel->SetActive(true);
    } else if (ui.uiGroupController.ActiveGroup() == Group::None && !PausePanel::RoundInPlay()) {
      ui.ActivateGroup(Group::HomeScreen);
    }
  });
}

// The screen on top takes the keys: an open overlay, else the menu or an offer's screen;
// none while a round is played, where the arrows steer.
void KeysFollowTheTopScreen(bp::GameObject& canvas, UIManager& ui, SettingsPanel& settings,
                            PausePanel& pause, MainMenuCanvas& menu) {
  auto& keys = canvas.AddComponent<KeyboardNavigation>();
  // Evaluated when called, so the answer follows the current state. The order matters: settings
  // opened from the pause panel lie over a pause that still counts as open, so they must be tested
  // first.
  keys.scope = [&ui, &settings, &pause, &menu]() -> bp::GameObject* {
    if (settings.IsOpen()) return &settings.Owner();
    if (pause.IsOpen()) return pause.panel.Get();
    if (auto* notice = menu.multishootUnlockPanel.Get(); notice && notice->ActiveSelf())
      return notice;
    const Group group = ui.uiGroupController.ActiveGroup();
    // Null leaves the arrow keys to the round. A new group for a round's play has to be added to
    // this list, or the keys would work on its canvas group instead.
    const bool round = group == Group::None || group == Group::Bottle || group == Group::Shooting ||
                       group == Group::Football || group == Group::Running;
    return round ? nullptr : &ui.uiGroupController.GetCanvasGroup(group).Owner();
  };
}

}  // namespace

// Adds the menu's component first, since the helpers fill it and RoundButton looks it up on the
// home screen. The settings precede the pause panel, which keeps a pointer to them, and the entry,
// back navigation and keyboard scope come last because they need both.
void BuildMenuScreens(ScreenBuilder& b, bp::GameObject& canvas, UIManager& ui, HomeScreen& home) {
  bp::GameObject& screen = home.Owner();
  auto& menu = screen.AddComponent<MainMenuCanvas>();
  menu.versionText = &b.Label(screen, {1020.0f, 60.0f}, {190.0f, 50.0f}, "", 30.0f, kInk);
  Entries(b, screen, ui, menu);
  Switches(b, screen, ui, menu);
  ProgressBar(b, screen, menu);
  PlayerCard(b, screen, home);
  NamePrompt(b, screen, ui, home);
  // Takes the play button that is already on the home screen, so that must be built before this
  // call; without one, startButton is null.
  home.startButton = home.playButton.Get() ? &home.playButton.Get()->Owner() : nullptr;
  MultishootNotice(b, screen, ui, menu);
  SettingsPanel& settings = Settings(b, canvas);
  PausePanel& pause = Pause(b, canvas, settings);
  SettingsEntry(b, screen, ui, settings, pause, menu);
  auto& back = canvas.AddComponent<BackNavigation>();
  back.settings = &settings;
  back.pause = &pause;
  back.menu = &menu;
  KeysFollowTheTopScreen(canvas, ui, settings, pause, menu);
}

}  // namespace content::scenes
