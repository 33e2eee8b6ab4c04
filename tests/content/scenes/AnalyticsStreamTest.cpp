// What a tournament played through the real scenes reports, event by event, to both sinks.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScenarioFixture.h"
#include "mechanics/HittingBehaviour.h"
#include "mechanics/HittingBehaviours.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "progress/GameDataX.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using MainGame::Management::GameState;
using MainGame::Management::MinigameType;
using Stats = GameDataX::Statistics;

// Plays tournaments against a quickened local advertisement network and checks the reported events
// for order, number and parameters. The network is made in the first base, because the fixture's
// constructor takes it as an argument. Each test decides rounds by killing a runner, closes the
// interstitials that come up, and then reads the stream back from the social sink. InOrder lets
// other events come between, so exact totals are checked separately with CountOf, and the
// analytics sink is compared by event names alone.
std::shared_ptr<sdk::LocalAdNetwork> FastNetwork() {
  auto settings = sdk::AdsSettings::BuiltInTest();
  settings.loadLatencySeconds = 0.1;
  settings.interstitialCloseSeconds = 0.5;
  return std::make_shared<sdk::LocalAdNetwork>(settings);
}

// A base of its own, so that the network exists before the scenes are registered with it.
struct NetworkHolder {
  std::shared_ptr<sdk::LocalAdNetwork> network = FastNetwork();
};

class AnalyticsStreamTest : public NetworkHolder, public ScenarioFixture {
 protected:
  // The first argument turns autoplay off, so the tests make every decisive move themselves.
  AnalyticsStreamTest() : ScenarioFixture(false, network) {}

  // An interstitial handed over shows a moment later; it is watched to its close button and
  // closed, and its dismissal reported.
  void CloseAdvertisement() {
    // Neither wait is asserted, because a round may bring no advertisement. The first then runs
    // out after a quarter of a second, and the second ends at once since nothing is showing.
    // Otherwise Close is tried again and again until it succeeds.
    StepUntil([&] { return network->Showing().has_value(); }, 0.25);
    StepUntil([&] { return !network->Showing() || network->Close(); }, 5.0);
    Step(2);
  }

  // Gives the names in the order reported, from the first event of that name. A missing event
  // fails the test and yields an empty list.
  std::vector<std::string> ParameterNames(const std::string& event) const {
    for (const auto& [name, parameters] : social->events) {
      if (name != event) continue;
      std::vector<std::string> names;
      for (const auto& p : parameters) names.push_back(p.name);
      return names;
    }
    ADD_FAILURE() << "no " << event;
    return {};
  }
  std::string TextParameter(const std::string& event, const std::string& parameter) const {
    for (const auto& [name, parameters] : social->events) {
      if (name != event) continue;
      for (const auto& p : parameters) {
        // Only a parameter held as text matches; a number under the same name is passed over.
        // Unlike ParameterNames, the search goes on to later events of the same name before it
        // gives up with "(none)".
        if (const auto* text = std::get_if<std::string>(&p.value); text && p.name == parameter) {
          return *text;
        }
      }
    }
    return "(none)";
  }
  // True when `expected` appears in the stream in this order, other events between.
  bool InOrder(const std::vector<std::string>& expected) const {
    const auto names = EventNames();
    auto at = names.begin();
    for (const auto& name : expected) {
      // The search resumes just past the last match, so order counts and a name listed twice must
      // occur twice. For {A, B}, the stream A, C, B passes; in B, A the A is found last, nothing
      // remains to search, and the answer is false.
      at = std::find(at, names.end(), name);
      if (at == names.end()) return false;
      ++at;
    }
    return true;
  }
};

TEST_F(AnalyticsStreamTest, AWonRoundAndItsInterstitialReachBothSinksInOrder) {
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);  // the first round spins onto the player
  AIPlayer* victim = Runner();
  ASSERT_NE(victim, nullptr);
  // Three shots, the last of them the kill.
  HittingBehaviour* rifle = HittingBehaviours::For(Player().Owner(), MinigameType::Shooting);
  ASSERT_NE(rifle, nullptr);
  // Set by hand because Die is called directly and no shot is fired. Three shots with one kill
  // give the miss_count of 2 expected below.
  rifle->shootCount = 3;
  victim->Die();
  // The close button comes half a second after the advertisement shows. Showing is dereferenced
  // only after this wait has passed.
  ASSERT_TRUE(StepUntil([&] { return network->CanClose(); }, 10.0));
  EXPECT_EQ(network->Showing()->placement, "GameEnd");
  network->Close();
  ASSERT_TRUE(StepUntil([&] { return CountOf("Interstitial_GameEnd_Dismissed") == 1; }, 2.0));
  ASSERT_TRUE(WaitForReload());
  ASSERT_TRUE(StepUntil([&] { return CountOf("level_start") == 2; }, 2.0));

  // The network starts beside the menu: its first events may come before or after play.
  EXPECT_TRUE(InOrder({"remote_config_fetched", "Interstitial_Loaded",
                       "Interstitial_UnKnownPlacement_Loaded", "level_complete"}));
  // Each step is reported under its general name and then with its placement. Completed comes
  // before Displayed: it marks the handing over, not the end of watching.
  EXPECT_TRUE(InOrder({"game_start", "level_start", "level_complete", "Interstitial_Completed",
                       "Interstitial_GameEnd_Completed", "Interstitial_Displayed",
                       "Interstitial_GameEnd_Displayed", "Interstitial_Dismissed",
                       "Interstitial_GameEnd_Dismissed"}));
  EXPECT_EQ(CountOf("level_start"), 2);
  // The first level_start comes before the dismissal, so only the second round's can satisfy this.
  EXPECT_TRUE(InOrder({"Interstitial_GameEnd_Dismissed", "level_start"}))
      << "the second round began once the advertisement was closed";

  using Names = std::vector<std::string>;
  // The whole list is compared, so a parameter that is added, dropped or moved fails here.
  EXPECT_EQ(ParameterNames("game_start"),
            (Names{"minigame", "game", "round", "map_name", "game_win_count", "game_lose_count",
                   "game_start_count", "game_finish_count", "rounds_played_total", "restart_count",
                   "shooting_mode"}));
  EXPECT_EQ(
      ParameterNames("level_complete"),
      (Names{"minigame", "level", "game", "round", "map_name", "game_mode", "timer", "miss_count",
             "game_win_count", "game_lose_count", "game_start_count", "game_finish_count",
             "rounds_played_total", "resurrection_count", "kill_count", "shooting_mode"}));
  EXPECT_EQ(ParameterNames("Interstitial_GameEnd_Displayed"),
            (Names{"placement", "count", "level", "game", "round", "game_win_count",
                   "game_lose_count", "game_start_count", "game_finish_count", "shooting_mode",
                   "inf_round_mode", "interstitial_interval", "rv_inter_delay",
                   "min_level_interstitial", "rating_popup_type"}));
  EXPECT_EQ(ParameterNames("remote_config_fetched"),
            (Names{"shooting_mode", "inf_round_mode", "interstitial_interval", "rv_inter_delay",
                   "min_level_interstitial", "rating_popup_type"}));
  EXPECT_EQ(LastParameter("level_complete", "level"), 1001.0);
  EXPECT_EQ(LastParameter("level_complete", "kill_count"), 1.0);
  EXPECT_EQ(LastParameter("level_complete", "miss_count"), 2.0);
  EXPECT_EQ(TextParameter("level_complete", "game_mode"), "shooting");
  EXPECT_EQ(TextParameter("Interstitial_GameEnd_Displayed", "placement"), "GameEnd");
  // Shown between the rounds: the first is the last one played.
  EXPECT_EQ(LastParameter("Interstitial_GameEnd_Displayed", "round"), 1.0);
  // This setting is reported as text; sent as a number, it would read as "(none)".
  EXPECT_EQ(TextParameter("remote_config_fetched", "interstitial_interval"), "15");

  // The analytics service hears the same events in the same order.
  std::vector<std::string> analyticsNames;
  for (const auto& [name, parameters] : analytics->events) analyticsNames.push_back(name);
  EXPECT_EQ(analyticsNames, EventNames());
}

TEST_F(AnalyticsStreamTest, AWonTournamentReportsItsGameEventsAndEveryAdvertisementStep) {
  StartGame();
  PressPlay();
  // The limit of twelve stops a tournament that never ends from looping for ever; the check of
  // isWon after the loop then fails.
  for (int round = 0; round < 12 && !ActiveAIs().empty(); ++round) {
    const GameState phase = WaitForRoundPhase();
    if (phase == GameState::Running) DisarmTheShooter();
    if (AIPlayer* victim = Runner()) {
      victim->Die();
      // The last kill ends the tournament and no next round is loaded, so waiting for a reload
      // here would fail. The menu is awaited after the loop instead.
      if (ActiveAIs().empty()) break;
    } else {
      // With AIs left but no runner among them, there is nobody for the test to kill. That is
      // accepted only on an AI's turn, and the round must then finish by itself.
      ASSERT_EQ(phase, GameState::Running);
      ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }));
    }
    ASSERT_TRUE(WaitForReload());
    CloseAdvertisement();
  }
  ASSERT_TRUE(TournamentController::isWon);
  ASSERT_TRUE(WaitForMenu());
  // An advertisement still open after the last round is closed here; otherwise it would count as
  // handed over but not dismissed, and the totals below would differ.
  CloseAdvertisement();

  EXPECT_TRUE(InOrder({"game_start", "level_start", "level_complete", "game_complete"}));
  EXPECT_EQ(CountOf("game_start"), 1);
  EXPECT_EQ(CountOf("game_complete"), 1);
  // Each round that started must have ended exactly once, won or lost.
  EXPECT_EQ(CountOf("level_start"), CountOf("level_complete") + CountOf("level_fail"));
  using Names = std::vector<std::string>;
  EXPECT_EQ(ParameterNames("game_complete"),
            (Names{"minigame", "game", "round", "map_name", "game_mode", "timer", "miss_count",
                   "game_win_count", "game_lose_count", "game_start_count", "game_finish_count",
                   "rounds_played_total", "resurrection_count", "shooting_mode"}));
  EXPECT_EQ(LastParameter("game_complete", "game_win_count"), 1.0);
  // Every interstitial handed over was displayed and dismissed; the others were refused.
  const int shown = CountOf("Interstitial_GameEnd_Completed");
  // Without at least one, the two equalities below could hold with zero on both sides.
  EXPECT_GE(shown, 1);
  EXPECT_EQ(CountOf("Interstitial_GameEnd_Displayed"), shown);
  EXPECT_EQ(CountOf("Interstitial_GameEnd_Dismissed"), shown);
  // Every round played must leave one outcome: handed over, refused for the interval, or not
  // ready. One round is taken off when the IsFirstDieClaimed key exists, so four rounds with that
  // key must leave three outcomes.
  EXPECT_EQ(shown + CountOf("Interstitial_GameEnd_SkippedInterval") +
                CountOf("Interstitial_GameEnd_NotReady"),
            Stats::RoundsPlayed() - (GameDataX::Has(SettingsKeys::IsFirstDieClaimed) ? 1 : 0));
  std::vector<std::string> analyticsNames;
  for (const auto& [name, parameters] : analytics->events) analyticsNames.push_back(name);
  EXPECT_EQ(analyticsNames, EventNames());
}

}  // namespace
}  // namespace bp::test
