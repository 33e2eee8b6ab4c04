/*
 * Checks the manager that ties the in-game screens together: combo text, hints, ammunition,
 * leaderboard, posters, banners, countdown and warning. Each test calls Build with the groups it
 * needs and, in a callback, hands the manager the widgets under test. Control then reaches the
 * manager either by direct calls or through events published on the broker, and the test reads the
 * widgets after stepping real time. The level kind comes from a fake minigame source that the
 * fixture registers. Hint counters are kept in the statistics, so a hint shows in the first rounds
 * only.
 */
#include "gameui/UIManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "core/EventBroker.h"
#include "core/Provided.h"
#include "core/TutorialEvents.h"
#include "gameui/Countdown.h"
#include "gameui/GameStartWarner.h"
#include "gameui/LeaderboardCanvas.h"
#include "gameui/MinigameInPlay.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Core::Events::EventBroker;
using Group = UIGroupController::Group;
using Stats = GameDataX::Statistics;

// Records one number for each update, with -1 for infinite ammunition, so a whole sequence can be
// compared at once.
class FakeAmmo final : public AmmoDisplay {
 public:
  void Show(const MainGame::Shots::AmmoChanged& ammo) override {
    shown.push_back(ammo.infinite ? -1 : ammo.remaining);
  }
  std::vector<int> shown;
};

class FakeShootingHint final : public ShootingHint {
 public:
  void Show() override { ++shows; }
  int shows = 0;
};

// The level kind the tournament would report.
class FakeMinigames final : public MinigameInPlay {
 public:
  // The lookup registered in SetUp goes through this function, so the fixture decides what is
  // found by setting live.
  static FakeMinigames* Instance() { return live; }
  static inline FakeMinigames* live = nullptr;
  MainGame::Management::MinigameType MinigameBeingPlayed() const override { return type; }
  MainGame::Management::MinigameType type = MainGame::Management::MinigameType::Shooting;
};

class UIManagerTest : public bp::test::UiFixture {
 protected:
  // Makes the fake available but builds no manager: the tests call Build themselves, each with its
  // own groups and widgets.
  void SetUp() override {
    FakeMinigames::live = &minigames;
    Core::Provided<MinigameInPlay>::BySingleton<FakeMinigames>();
  }
  void TearDown() override {
    // Cleared before the rest is torn down, so the static pointer does not outlast the fixture
    // member it points to.
    FakeMinigames::live = nullptr;
    UiFixture::TearDown();
  }
  FakeMinigames minigames;
};

// A run of combo values for one manager, with the size, colour and text expected after the last of
// them.
struct ComboCase {
  std::vector<int> combos;
  float size;
  bp::ui::Color color;
  const char* text;
};

TEST_F(UIManagerTest, TheComboCounterGrowsAndTurnsGoldAndNeverTurnsBack) {
  const bp::ui::Color white = bp::ui::kWhite;
  const bp::ui::Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
  const bp::ui::Color gold{0.94f, 0.77f, 0.0f, 1.0f};
  // Size follows the latest value, but colour only moves up: after 3 then 1 the text is back at
  // 100 and still yellow. A lone 5 has no step of its own, so size and colour stay as they were
  // and only the text changes.
  for (const ComboCase& c : {
           ComboCase{{1}, 100.0f, white, "<size=+50>1</size> COMBO"},
           ComboCase{{1, 2}, 120.0f, white, "<size=+50>2</size> COMBO"},
           ComboCase{{1, 2, 3}, 150.0f, yellow, "<size=+50>3</size> COMBO"},
           ComboCase{{4}, 170.0f, gold, "<size=+50>4</size> COMBO"},
           ComboCase{{3, 1}, 100.0f, yellow, "<size=+50>1</size> COMBO"},
           ComboCase{{5}, 77.0f, white, "<size=+50>5</size> COMBO"},
       }) {
    bp::ui::Text* combo = nullptr;
    Build({}, [&](UIManager& manager) {
      combo = &Create("Combo").AddComponent<bp::ui::Text>();
      // A size that none of the combo steps uses, so the last row can tell an untouched text from
      // one that was resized.
      combo->SetFontSize(77.0f);
      manager.comboText = combo;
    });
    for (int value : c.combos) {
      ui->SetCombo(value);
      StepRealSeconds(0.25);
    }
    EXPECT_FLOAT_EQ(combo->FontSize(), c.size) << c.text;
    // Green alone tells the colours apart: 1.0 for white, 0.92 for yellow and 0.77 for gold.
    EXPECT_EQ(combo->GetColor().g, c.color.g) << c.text;
    EXPECT_EQ(combo->GetText(), c.text);
    // Colour is remembered between values, so every row needs a new manager, and the old one is
    // gone before the next is built.
    bp::Destroy(ui->Owner());
    Step();
  }
}

TEST_F(UIManagerTest, TheBottleScreenAskedForTwiceFadesInOnce) {
  Build({Group::Bottle});
  ui->ActivateGroup(Group::Bottle);
  StepRealSeconds(0.2);
  // Asked for again 0.2 s into the fade. The checks come 0.3 s after the first request, when the
  // first fade is over but a restarted one would be only 0.1 s old.
  ui->ActivateGroup(Group::Bottle);
  StepRealSeconds(0.1);
  EXPECT_EQ(CanvasOf(Group::Bottle).Alpha(), 1.0f);
  EXPECT_TRUE(CanvasOf(Group::Bottle).Interactable()) << "takes taps when its first fade ends";
}

TEST_F(UIManagerTest, TheRunningHintPlaysOnTheFirstRunAndTheCounterMovesOnOnce) {
  Build({Group::Running, Group::Shooting}, [](UIManager&) {});
  auto& hint = AnimatorIn(Group::Running);
  auto& inGame = Create("InGame").AddComponent<bp::ui::CanvasGroup>();
  inGame.SetAlpha(0.0f);
  ui->inGameFixedCanvas = &inGame;
  // The first run raises the counter to 1 and plays the hint, the second raises it to 2 without
  // playing, and the third leaves it there.
  const int expected[] = {1, 2, 2};
  for (int stored : expected) {
    ui->ActivateGroup(Group::Running);
    EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), stored);
  }
  EXPECT_EQ(hint.triggers, std::vector<std::string>{"Play"});
  StepRealSeconds(0.5);
  // The fixed in-game canvas is no group of its own; it fades in with Running and out again with
  // None.
  EXPECT_EQ(inGame.Alpha(), 1.0f);
  ui->ActivateGroup(Group::None);
  StepRealSeconds(0.5);
  EXPECT_EQ(inGame.Alpha(), 0.0f);
  EXPECT_EQ(CanvasOf(Group::Running).Alpha(), 0.0f);
}

TEST_F(UIManagerTest, TheShootingHintShowsInTheFirstShootingTurnOnly) {
  Build({Group::Shooting});
  auto& holder = Create("ShootingHint");
  // The hint is not assigned to any field of the manager. It hangs under the Shooting screen,
  // where the manager can find it.
  holder.GetTransform().SetParent(&CanvasOf(Group::Shooting).Owner().GetTransform());
  auto& hint = holder.AddComponent<FakeShootingHint>();
  ui->ShowShootingOnboarder();
  ui->ShowShootingOnboarder();
  // The second call neither shows the hint nor moves the counter, which stays at 1.
  EXPECT_EQ(hint.shows, 1);
  EXPECT_EQ(Stats::TimesShootingTutorialPlayed(), 1);
}

TEST_F(UIManagerTest, TheDodgeHintFollowsThePlayersEvents) {
  auto* warning = static_cast<bp::ui::Text*>(nullptr);
  Build({Group::Running}, [&](UIManager& manager) {
    warning = &Create("Warning").AddComponent<bp::ui::Text>();
    auto& warner = warning->Owner().AddComponent<GameStartWarner>();
    warner.text = warning;
    manager.warner = &warner;
  });
  auto& hint = AnimatorIn(Group::Running);
  // Puts the warning up first, so that the hint has something to push aside.
  ui->ShowWarning(MainGame::Management::GameState::Running);
  EventBroker::Publish(MainGame::Tutorials::DodgeHintDue{});
  EXPECT_EQ(hint.triggers, std::vector<std::string>{"DodgeTutorial"});
  // Read without stepping a frame, so the warning vanishes at once and does not shrink away as it
  // normally would.
  EXPECT_EQ(warning->Owner().GetTransform().LocalScale().x, 0.0f) << "the warning makes room";
  EventBroker::Publish(MainGame::Tutorials::DodgeHintDone{});
  // Being done switches off the hint's object, not just its animation.
  EXPECT_FALSE(hint.Owner().ActiveSelf());
}

TEST_F(UIManagerTest, EveryAmmunitionDisplayFollowsTheShots) {
  FakeAmmo* shooting = nullptr;
  FakeAmmo* ball = nullptr;
  Build({}, [&](UIManager& manager) {
    shooting = &Create("Ammo").AddComponent<FakeAmmo>();
    ball = &Create("BallAmmo").AddComponent<FakeAmmo>();
    // The displays know nothing of the broker; the manager listens and passes each change to every
    // entry of this list.
    manager.ammoDisplays = {shooting, ball};
  });
  EventBroker::Publish(MainGame::Shots::AmmoChanged{4, false});
  EventBroker::Publish(MainGame::Shots::AmmoChanged{3, false});
  EventBroker::Publish(MainGame::Shots::AmmoChanged{3, true});
  // The last event still carries 3 rounds, but its infinite flag wins in the fake and gives -1.
  EXPECT_EQ(shooting->shown, (std::vector<int>{4, 3, -1}));
  EXPECT_EQ(ball->shown, shooting->shown);
  // The displays are objects of their own and survive the manager. If its subscription survived
  // too, the next event would add a fourth entry.
  bp::Destroy(ui->Owner());
  Step();
  EventBroker::Publish(MainGame::Shots::AmmoChanged{2, false});
  EXPECT_EQ(shooting->shown.size(), 3u) << "a destroyed manager listens no more";
}

TEST_F(UIManagerTest, TheLeaderboardStandsAloneOverTheRound) {
  Build({Group::Shooting, Group::Leaderboard});
  auto& inGame = Create("InGame").AddComponent<bp::ui::CanvasGroup>();
  auto& fixed = Create("Fixed").AddComponent<bp::ui::CanvasGroup>();
  ui->inGameFixedCanvas = &inGame;
  ui->fixedCanvas = &fixed;
  ui->ActivateGroup(Group::Shooting);
  StepRealSeconds(0.5);
  auto& board = Create("Board").AddComponent<LeaderboardCanvas>();
  bp::ui::Text* places[2] = {};
  // Taken by reference to pointer, so each new text lands in the array and the test can read the
  // places later.
  for (auto*& place : places) {
    bp::GameObject& row = Create("Row");
    place = &Create("Name").AddComponent<bp::ui::Text>();
    place->GetTransform().SetParent(&row.GetTransform(), false);
    board.rankingsNames.push_back(place);
  }
  ui->leaderboard = &board;
  // A stack hands out the last name first, so Guest, pushed last, takes the top place and the name
  // below it comes second.
  std::stack<std::string> players;
  players.push("<b>Ann");
  players.push("Guest");
  ui->ShowLeaderboard(players);
  EXPECT_EQ(bp::text::ParseRichText(places[0]->GetText()).PlainText(), "Guest");
  // The name contains a tag that must come out as text, not turn the line bold.
  EXPECT_EQ(bp::text::ParseRichText(places[1]->GetText()).PlainText(), "<b>Ann")
      << "a name shows as it is written";
  // No time is stepped after ShowLeaderboard, so these canvases must drop to 0 immediately and not
  // fade out under the board.
  EXPECT_EQ(fixed.Alpha(), 0.0f) << "the round-end text lives there";
  EXPECT_EQ(inGame.Alpha(), 0.0f);
  EXPECT_EQ(CanvasOf(Group::Shooting).Alpha(), 0.0f);
  EXPECT_EQ(ui->uiGroupController.ActiveGroup(), Group::Leaderboard);
}

TEST_F(UIManagerTest, EachBallLevelShowsItsOwnPoster) {
  using MainGame::Management::MinigameType;
  bp::GameObject* posters[3] = {};
  Build({}, [&](UIManager& manager) {
    for (auto*& poster : posters) {
      poster = &Create("Poster");
      poster->SetActive(false);
    }
    manager.posters[MinigameType::FootballKicking] = posters[0];
    manager.posters[MinigameType::PilatesKicking] = posters[1];
    manager.posters[MinigameType::Golf] = posters[2];
  });
  // The number is an index into posters. Shooting has no entry in the map, and -1 matches no
  // index, so all posters must stay off.
  const std::pair<MinigameType, int> cases[] = {{MinigameType::Shooting, -1},
                                                {MinigameType::FootballKicking, 0},
                                                {MinigameType::PilatesKicking, 1},
                                                {MinigameType::Golf, 2}};
  for (const auto& [type, shown] : cases) {
    // Switches off the poster of the previous row, so an active one belongs to this call.
    for (auto* poster : posters) poster->SetActive(false);
    ui->ActivateMinigamePoster(type);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(posters[i]->ActiveSelf(), i == shown) << static_cast<int>(type) << " poster " << i;
    }
  }
}

struct ShotTextCase {
  MainGame::Management::MinigameType level;
  bool shown;
};

TEST_F(UIManagerTest, TheHeadshotBannerAndRoundEndTextShowOnShootingLevelsOnly) {
  using MainGame::Management::MinigameType;
  bp::ui::Text* banner = nullptr;
  Build({}, [&](UIManager& manager) {
    banner = &Create("Banner").AddComponent<bp::ui::Text>();
    // Starts at zero scale, so on ball levels a scale of 0 means the banner was left alone.
    banner->Owner().GetTransform().SetLocalScale(bp::Vec3(0.0f));
    manager.specialShotText = banner;
  });
  int roundEnds = 0;
  // The round-end text is observed through the manager's event, so no RoundEndText has to exist
  // here.
  ui->roundEndShown.AddListener([&](RoundEndStatus, std::string) { ++roundEnds; });
  for (const ShotTextCase& c :
       {ShotTextCase{MinigameType::FootballKicking, false}, ShotTextCase{MinigameType::Golf, false},
        ShotTextCase{MinigameType::Shooting, true}, ShotTextCase{MinigameType::BossLevel, true}}) {
    minigames.type = c.level;
    // The banner and the counter carry over between rows and are reset, or a shown row could hide
    // a failure in the next.
    banner->SetText("");
    roundEnds = 0;
    // The banner keeps to the clock while the kill is shown in slow motion.
    bp::Time::SetScale(0.25f);
    ui->ShowSpecialShot(0);
    ui->ShowRoundEnd(RoundEndStatus::NiceJob, "");
    // This is 0.1 s of game time at the slowed scale. The banner must be at full size by now and
    // gone a real second later.
    StepRealSeconds(0.4);
    EXPECT_EQ(banner->GetText(), c.shown ? "<b>HEADSHOT!</b>" : "") << static_cast<int>(c.level);
    EXPECT_FLOAT_EQ(banner->Owner().GetTransform().LocalScale().x, c.shown ? 1.0f : 0.0f);
    EXPECT_EQ(roundEnds, c.shown ? 1 : 0);
    StepRealSeconds(1.0);
    EXPECT_FLOAT_EQ(banner->Owner().GetTransform().LocalScale().x, 0.0f) << "gone again";
    bp::Time::SetScale(1.0f);
  }
}

// One moment of the countdown, timed from its start and not from the row before.
struct CountdownCase {
  double after;  // real seconds since the countdown started
  const char* shown;
  bool badge;  // the disc behind the number
};

TEST_F(UIManagerTest, TheCountdownShowsThreeTwoOneInRealSecondsThenClears) {
  bp::ui::Text* text = nullptr;
  bp::ui::Image* badge = nullptr;
  Build({}, [&](UIManager& manager) {
    auto& count = Create("Countdown").AddComponent<Countdown>();
    text = &Create("Text").AddComponent<bp::ui::Text>();
    badge = &Create("Badge").AddComponent<bp::ui::Image>();
    // Transparent before the start, so the first row proves that the disc appears together with
    // the number.
    badge->SetAlpha(0.0f);
    count.text = text;
    count.badge = badge;
    manager.countdown = &count;
  });
  int started = 0;
  ui->countdownStarted.AddListener([&] { ++started; });
  // The round ends in slow motion; the countdown keeps to the clock.
  bp::Time::SetScale(0.25f);
  ui->StartCountdown();
  double elapsed = 0.0;
  // The rows sit just before and just after each whole second, which pins the changes to 1, 2 and
  // 3 s. The first asks for no waiting, so the 3 must be there from the start.
  for (const CountdownCase& c : {CountdownCase{0.0, "3", true}, CountdownCase{0.9, "3", true},
                                 CountdownCase{1.1, "2", true}, CountdownCase{2.1, "1", true},
                                 CountdownCase{2.9, "1", true}, CountdownCase{3.1, "", false}}) {
    // Steps only the difference to the previous row, such as 0.2 s from 0.9 to 1.1, so the times
    // add up to those in the table.
    StepRealSeconds(c.after - elapsed);
    elapsed = c.after;
    EXPECT_EQ(text->GetText(), c.shown) << "after " << c.after << " s";
    EXPECT_FLOAT_EQ(badge->Alpha(), c.badge ? Countdown::kBadgeAlpha : 0.0f)
        << "after " << c.after << " s";
  }
  // The event marks the start of the whole countdown and does not repeat for each number.
  EXPECT_EQ(started, 1);
}

TEST_F(UIManagerTest, TheWarningPunchesInThenShrinksAway) {
  bp::ui::Text* text = nullptr;
  Build({}, [&](UIManager& manager) {
    text = &Create("Warning").AddComponent<bp::ui::Text>();
    auto& warner = text->Owner().AddComponent<GameStartWarner>();
    warner.text = text;
    manager.warner = &warner;
  });
  // The text is at its starting size at once, full by 0.6 s, still full at 1.4 s and down to
  // nothing by 2.0 s.
  ui->ShowWarning(MainGame::Management::GameState::Hitting);
  EXPECT_EQ(text->GetText(), "<b>SHOOT!</b>");
  EXPECT_EQ(text->FontSize(), GameStartWarner::kStartSize);
  StepRealSeconds(0.6);
  EXPECT_FLOAT_EQ(text->FontSize(), GameStartWarner::kFullSize);
  StepRealSeconds(0.8);
  EXPECT_FLOAT_EQ(text->FontSize(), GameStartWarner::kFullSize) << "held for a second";
  StepRealSeconds(0.6);
  EXPECT_FLOAT_EQ(text->FontSize(), 0.0f);
  // The same text object serves the next state, even after the first warning has shrunk it to size
  // 0.
  ui->ShowWarning(MainGame::Management::GameState::Running);
  EXPECT_EQ(text->GetText(), "<b>RUN!</b>");
}

}  // namespace
