// The menu, the settings, the back key and the pause through the real scenes: a first start
// through name entry, the multi-shot notice, the switches, Escape on every screen and a
// round paused by the window losing focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "ScenarioFixture.h"
#include "characters/MainPlayer.h"
#include "content/scenes/HomeScreen.h"
#include "content/scenes/MainMenuCanvas.h"
#include "content/scenes/PausePanel.h"
#include "core/Palette.h"
#include "gameui/KeyboardNavigation.h"
#include "gameui/SettingsPanel.h"
#include "gameui/UIManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using content::scenes::HomeScreen;
using content::scenes::MainMenuCanvas;
using content::scenes::PausePanel;
using Group = UIGroupController::Group;

// Drives the menu, the settings and the pause as a player would, with scripted keys, button
// handlers and focus changes, then checks the screen, the stored settings and the reported events.
// Input and animations take effect as frames are stepped, so a test steps between an action and
// its check. The accessors look their object up at each call and dereference it at once, so they
// need the scenes loaded. Tests that restart the game unload the scenes and call StartGame again
// while the stored data stays, and must then fetch their references anew.
class MenuScenarioTest : public ScenarioFixture {
 protected:
  // The pause is static state that outlives the engine of one test. A test that stops at a failed
  // ASSERT while paused would otherwise leave time frozen for the next.
  ~MenuScenarioTest() override { Time::SetPaused(false); }

  void PressEscape() {
    auto& script = Input::Script();
    // The tap is scheduled for the coming frame, so nothing happens until the steps below run it.
    script.TapKey(script.NextFrame(), Key::Back);
    Step(2);
  }
  Group Shown() const { return UIManager::Instance()->uiGroupController.ActiveGroup(); }
  HomeScreen& Home() const { return *FindFirst<HomeScreen>(); }
  MainMenuCanvas& Menu() const { return *FindFirst<MainMenuCanvas>(); }
  SettingsPanel& Settings() const { return *FindFirst<SettingsPanel>(true); }
  PausePanel& Pause() const { return *FindFirst<PausePanel>(); }
  std::optional<bool> LastSwitch(const std::string& event) const {
    // Searches from the newest event back and passes over entries with no parameters or whose
    // first value is not a bool. With no match the result is nullopt, which a test can tell from a
    // switch reported as off.
    for (auto it = social->events.rbegin(); it != social->events.rend(); ++it) {
      if (it->first != event || it->second.empty()) continue;
      if (const auto* value = std::get_if<bool>(&it->second.front().value)) return *value;
    }
    return std::nullopt;
  }
  // A colour that has been animated may end a rounding error away from its target, so exact
  // equality would be too strict.
  static bool Near(ui::Color a, ui::Color b) { return glm::distance(a, b) < 1e-4f; }
  // Waits for the fade that lets the menu take taps.
  void SettleMenu() { Step(30); }
};

TEST_F(MenuScenarioTest, AFirstStartAsksNoNameAndTheNextAsksUntilOneFits) {
  StartGame();
  EXPECT_FALSE(Home().NamePromptShown()) << "no name before the first game";
  EXPECT_TRUE(Home().playButton->Owner().ActiveSelf());

  // The first game played and no name yet: the next menu asks.
  GameDataX::Statistics::SetIsTheFirstGamePlayed(true);
  // Unloading and starting again stands for a restart of the app: the flag set above is kept, the
  // scene objects are not.
  engine.Scenes().UnloadAll();
  StartGame();
  SettleMenu();
  HomeScreen& home = Home();
  ASSERT_TRUE(home.NamePromptShown());
  EXPECT_FALSE(home.playButton->Owner().ActiveSelf()) << "play waits for the name";

  // Two letters are too few: the hint appears, nothing is stored and no event is sent.
  home.nameInput->SetText("Al");
  home.SubmitTypedName();
  EXPECT_TRUE(home.characterLimits->ActiveSelf());
  EXPECT_FALSE(GameDataX::Has(SettingsKeys::PlayerName));
  EXPECT_EQ(CountOf("name_entered"), 0);

  // The tags count as characters: 3 for the opening tag, 3 for "Ten", 4 for the closing tag and 2
  // for "ab" make 12, the count reported below.
  const std::string twelve = "<b>Ten</b>ab";
  home.nameInput->SetText(twelve);
  home.SubmitTypedName();
  EXPECT_EQ(GameDataX::PlayerData::PlayerName(), twelve);
  EXPECT_EQ(LastParameter("name_entered", "character_count"), 12.0);
  EXPECT_FALSE(home.NamePromptShown());
  EXPECT_FALSE(home.characterLimits->ActiveSelf());
  EXPECT_TRUE(home.playButton->Owner().ActiveSelf());
  // Shown as typed: the markup is escaped, never read.
  EXPECT_NE(home.playerName->GetText(), twelve);
  EXPECT_NE(home.playerName->GetText().find("Ten"), std::string::npos);
  EXPECT_EQ(Player().Identity().name, twelve);
  EXPECT_FALSE(HomeScreen::MayChooseName());
}

TEST_F(MenuScenarioTest, AHugeOrBrokenNameIsRefusedAndTheFieldKeepsWorking) {
  GameDataX::Statistics::SetIsTheFirstGamePlayed(true);
  StartGame();
  SettleMenu();
  HomeScreen& home = Home();
  // One name is far too long, one holds bytes that are not valid UTF-8 and one holds a control
  // character. They go straight to SetPlayerName, so the input field cannot trim or filter them
  // first.
  for (const std::string& bad :
       {std::string(10000, 'x'), std::string("Bo\xFF\xFE!"), std::string("Bob\x07y")}) {
    home.SetPlayerName(bad);
    EXPECT_TRUE(home.NamePromptShown());
    EXPECT_TRUE(home.characterLimits->ActiveSelf());
  }
  EXPECT_FALSE(GameDataX::Has(SettingsKeys::PlayerName));
  // A paste of 10,000 characters into the field is cut to what it holds, and still refused.
  home.nameInput->SetText(std::string(10000, 'x'));
  home.SubmitTypedName();
  EXPECT_TRUE(home.NamePromptShown());
  // Six characters are typed but three are kept, and the event reports the length after trimming.
  home.nameInput->SetText("  Mia ");
  home.SubmitTypedName();
  EXPECT_EQ(GameDataX::PlayerData::PlayerName(), "Mia") << "kept without the spaces";
  EXPECT_EQ(LastParameter("name_entered", "character_count"), 3.0);
}

TEST_F(MenuScenarioTest, TheMultiShotNoticeShowsOnceAndNeverAfterItIsConfirmed) {
  GameDataX::Statistics::SetGamesWon(3);
  store.SetInt("shooting_mode", 2);
  StartGame();
  ASSERT_TRUE(StepUntil([this] { return Menu().multishootUnlockPanel->ActiveSelf(); }, 3.0));
  Menu().OnClickMultishootUnlockOkay();
  EXPECT_FALSE(Menu().multishootUnlockPanel->ActiveSelf());
  EXPECT_TRUE(GameDataX::Get(SettingsKeys::MultiShootUnlocked));
  engine.Scenes().UnloadAll();
  StartGame();
  // An absence cannot be waited for, so a fixed stretch of frames gives the notice its chance to
  // appear.
  Step(120);
  EXPECT_FALSE(Menu().multishootUnlockPanel->ActiveSelf());
  EXPECT_FALSE(Menu().MultishootNoticeShown());
}

TEST_F(MenuScenarioTest, TheProgressBarShowsOnceTheShootingModeIsKnown) {
  GameDataX::Statistics::SetGamesWon(7);
  store.SetInt("shooting_mode", 0);
  StartGame();
  ASSERT_TRUE(StepUntil([this] { return Menu().progressBar->ActiveSelf(); }, 2.0));
  const auto& slots = Menu().progressBarItems;
  ASSERT_EQ(slots.size(), 5u);
  // Levels 5 to 9: 5 and 6 played, 7 the current one in its own colour, 8 and 9 to come.
  const auto marker = [&](int i) -> GameObject& {
    // A slot's marker is its first child, so the child order in the scene matters here.
    return slots[i]->Owner().GetTransform().Children()[0]->Object();
  };
  EXPECT_TRUE(marker(0).ActiveSelf());
  EXPECT_TRUE(marker(1).ActiveSelf());
  EXPECT_TRUE(marker(2).ActiveSelf());
  EXPECT_FALSE(marker(3).ActiveSelf());
  EXPECT_EQ(marker(2).GetComponent<ui::Image>()->GetColor(),
            Core::Palette::Current().currentLevel.ToVec4());
  // The level before it is marked too, but must not share the current level's colour.
  EXPECT_NE(marker(1).GetComponent<ui::Image>()->GetColor(),
            Core::Palette::Current().currentLevel.ToVec4());
}

TEST_F(MenuScenarioTest, TheSoundSwitchSilencesTheGameAndItsColourFollows) {
  StartGame();
  SettleMenu();
  MainMenuCanvas& menu = Menu();
  const auto on = Core::Palette::Current().switchOn.ToVec4();
  const auto off = Core::Palette::Current().switchOff.ToVec4();
  EXPECT_TRUE(Near(menu.soundBG->GetColor(), on));
  menu.OnClickVolumeButton();
  // The default of -1 makes a missing key fail here instead of passing for "off". The setting and
  // the listener change at once, before a frame is stepped; the colour follows later.
  EXPECT_EQ(store.GetInt("settings_isSoundsOn", -1), 0);
  EXPECT_TRUE(AudioListener::Paused());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
  EXPECT_EQ(LastSwitch("sound_switched"), std::optional<bool>(false));
  Step(3);
  EXPECT_FALSE(Near(menu.soundBG->GetColor(), off)) << "a colour animation, not a jump";
  Step(30);
  EXPECT_TRUE(Near(menu.soundBG->GetColor(), off));
  // Twice in a row: the running animation is completed, then the new one runs.
  menu.OnClickVolumeButton();
  EXPECT_FALSE(AudioListener::Paused());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
  Step(30);
  EXPECT_TRUE(Near(menu.soundBG->GetColor(), on));
  menu.OnClickHapticButton();
  EXPECT_EQ(store.GetInt("settings_isHapticOn", -1), 0);
  EXPECT_EQ(CountOf("haptic_switched"), 1);

  // The next start applies what is stored.
  engine.Scenes().UnloadAll();
  // The listener's state is static and survives the unloading. Clearing it here means that a pause
  // seen below comes from the new start reading the stored 0.
  AudioListener::SetPaused(false);
  store.SetInt("settings_isSoundsOn", 0);
  StartGame();
  EXPECT_TRUE(AudioListener::Paused());
  // No frames are stepped here for the animation: a stored setting is shown in its final colour
  // from the start.
  EXPECT_TRUE(Near(Menu().soundBG->GetColor(), off));
}

TEST_F(MenuScenarioTest, AnEntryWhoseScreenIsNotBuiltSaysSoForAWhile) {
  StartGame();
  SettleMenu();
  MainMenuCanvas& menu = Menu();
  menu.openWeaponShop = nullptr;  // as in a scene without the shop
  menu.OnClickWeaponShop();
  EXPECT_TRUE(menu.entryNotice->Owner().ActiveSelf());
  // The notice goes away by itself, with no further tap.
  Step(150);
  EXPECT_FALSE(menu.entryNotice->Owner().ActiveSelf());
  int opened = 0;
  // With a callback set, the entry runs it and shows no notice. The callback holds a reference to
  // the local counter, so it must not be called after this test returns.
  menu.openOutfits = [&opened] { ++opened; };
  menu.OnClickOutfits();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(menu.entryNotice->Owner().ActiveSelf());
}

TEST_F(MenuScenarioTest, EscapeGoesBackOnEveryScreen) {
  StartGame();
  SettleMenu();
  // The menu is the first screen: Escape leaves it as it is.
  PressEscape();
  EXPECT_EQ(Shown(), Group::HomeScreen);
  EXPECT_FALSE(Settings().IsOpen());

  Settings().Open();
  PressEscape();
  EXPECT_FALSE(Settings().IsOpen());
  EXPECT_EQ(Shown(), Group::HomeScreen);

  Menu().ShowPartyHouse(true);
  Step(20);
  EXPECT_EQ(Shown(), Group::PartyHouse);
  PressEscape();
  EXPECT_EQ(Shown(), Group::HomeScreen);

  PressPlay();
  WaitForRoundPhase();
  PressEscape();
  ASSERT_TRUE(Pause().IsOpen()) << "a round in play pauses";
  EXPECT_TRUE(Time::Paused());
  EXPECT_TRUE(Pause().panel->ActiveSelf());
  // The settings now lie over the pause, so it takes two presses of Escape to get back to the
  // round, one for each layer.
  Pause().OpenSettings();
  EXPECT_TRUE(Settings().IsOpen());
  PressEscape();
  EXPECT_FALSE(Settings().IsOpen()) << "the settings close first";
  EXPECT_TRUE(Pause().IsOpen());
  PressEscape();
  EXPECT_FALSE(Pause().IsOpen());
  EXPECT_FALSE(Time::Paused());
  EXPECT_FALSE(AudioListener::Paused());
}

TEST_F(MenuScenarioTest, LosingFocusPausesARoundAndTheReturnResumesIt) {
  StartGame();
  SettleMenu();
  engine.SendFocus(false);
  EXPECT_FALSE(Pause().IsOpen()) << "the menu has nothing to pause";
  // The focus is given back before play, so that the loss further down is a fresh change.
  engine.SendFocus(true);
  PressPlay();
  ASSERT_TRUE(PlayUntilAnAIShoots());
  AIPlayer* runner = Runner();
  ASSERT_NE(runner, nullptr);
  Step(30);
  engine.SendFocus(false);
  ASSERT_TRUE(Pause().IsOpen());
  // Taken after the pause began, so the comparison can be exact: sixty stepped frames must move
  // neither the runner nor the game clock.
  const Vec3 stoodAt = runner->GetTransform().Position();
  const double gameTime = Time::Now();
  Step(60);
  EXPECT_EQ(runner->GetTransform().Position(), stoodAt) << "no one runs while paused";
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_TRUE(AudioListener::Paused());
  engine.SendFocus(true);
  EXPECT_FALSE(Pause().IsOpen());
  // Without this the checks above would also pass for a runner who had simply stopped.
  Step(30);
  EXPECT_NE(runner->GetTransform().Position(), stoodAt);
}

TEST_F(MenuScenarioTest, TheKeysMoveAHighlightThroughTheMenuAndEnterPressesIt) {
  StartGame();
  SettleMenu();
  auto& keys = *FindFirst<KeyboardNavigation>();
  const auto reachable = keys.Reachable();
  ASSERT_GE(reachable.size(), 6u);
  // Reading order: each button is on a row above the next, or left of it on the same row.
  const ui::Button* sound = Menu().soundBG->Owner().GetComponent<ui::Button>();
  const auto at = std::find(reachable.begin(), reachable.end(), sound);
  ASSERT_NE(at, reachable.end());
  // This reads the entry before the sound switch, so the switch must not come first in the list.
  EXPECT_EQ((*(at - 1))->Owner().Name(), "HOUSEButton") << "the same row, to its left";
  EXPECT_EQ(reachable.back()->Owner().Name(), "SETTINGSButton");

  auto& script = Input::Script();
  // The first Tab highlights the first button, so a button at index i takes i + 1 taps: index 3
  // would need four. The steps inside the loop let one tap finish before the next is scheduled.
  for (int i = 0; i <= at - reachable.begin(); ++i) {
    script.TapKey(script.NextFrame(), Key::Tab);
    Step(2);
  }
  ASSERT_EQ(keys.Highlighted(), sound);
  EXPECT_GT(sound->GetTransform().LocalScale().x, 1.0f) << "the highlight shows";
  script.TapKey(script.NextFrame(), Key::Up);
  Step(2);
  EXPECT_EQ(keys.Highlighted()->Owner().Name(), "HOUSEButton");
  // The highlight moved on, so the button it left must return to its normal size.
  EXPECT_FLOAT_EQ(sound->GetTransform().LocalScale().x, 1.0f);
  script.TapKey(script.NextFrame(), Key::Down);
  // Enter comes two frames after Down, when the highlight is back on the sound switch. The four
  // steps below cover both taps.
  script.TapKey(script.NextFrame() + 2, Key::Enter);
  Step(4);
  EXPECT_EQ(store.GetInt("settings_isSoundsOn", -1), 0) << "Enter pressed the sound switch";

  // In a round the arrows steer: no highlight.
  PressPlay();
  WaitForRoundPhase();
  script.TapKey(script.NextFrame(), Key::Down);
  Step(2);
  EXPECT_EQ(keys.Highlighted(), nullptr);
}

TEST_F(MenuScenarioTest, QuitToMenuGivesTheTournamentUpWithoutCountingIt) {
  StartGame();
  SettleMenu();
  // Noted before the tournament starts, so the last check can show that quitting added no loss.
  const int lost = GameDataX::Statistics::GamesLost();
  PressPlay();
  WaitForRoundPhase();
  // Open reports whether the pause took hold, and QuitToMenu is called from that paused state. It
  // must set time running again itself, since the panel is not closed by hand.
  ASSERT_TRUE(Pause().Open());
  Pause().QuitToMenu();
  EXPECT_FALSE(Time::Paused());
  ASSERT_TRUE(WaitForMenu());
  EXPECT_EQ(TournamentController::Round, 0);
  EXPECT_EQ(GameDataX::Statistics::GamesLost(), lost);
}

}  // namespace
}  // namespace bp::test
