/*
 * Runs AdsController against a local ad network and checks what the caller of a show receives,
 * what is published to listeners and when the next advertisement is loaded. A test adjusts the
 * settings, calls Start, requests a show through Await, lets time pass with Seconds and closes the
 * advertisement through the network. `outcome` holds what reached the caller and `published` what
 * was announced, and the two differ on purpose: a refused request is announced, but its caller
 * sees just the end of the stream.
 */
#include "services/AdsController.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "support/LocalHttpServer.h"

namespace {

using Core::Ads::AdsController;
using Core::Ads::AdsState;

class RewardedTest : public bp::test::AdsFixture {};

TEST_F(RewardedTest, PaysAfterTheCountdownAndEndsTheStream) {
  Start(Settings());
  auto outcome = Await(ads->ShowRewardedAdIfReady("Revive", true));
  // The sound is already off when the call returns, before the countdown has run.
  EXPECT_EQ(bp::AudioListener::Volume(), 0.0f);
  Seconds(1.0);
  // Stops the test if the countdown has not led to a show, because the next line uses the pointer.
  ASSERT_TRUE(network->Showing());
  EXPECT_EQ(network->Showing()->placement, "Revive");
  EXPECT_FALSE(outcome->ended);
  Seconds(5.0);
  // The reward arrives while the advertisement is still open, and it ends the stream. Closing
  // comes later and reaches the listeners alone.
  EXPECT_TRUE(outcome->Rewarded());
  EXPECT_TRUE(outcome->ended);
  EXPECT_TRUE(network->Close());
  Seconds(0.1);
  EXPECT_TRUE(Published("Rewarded_Revive_Dismissed"));
  EXPECT_EQ(outcome->events.size(), 1u);  // the dismissal after the reward is not delivered
}

TEST_F(RewardedTest, ClosedEarlyDeliversDismissedAndPaysNothing) {
  Start(Settings());
  auto outcome = Await(ads->ShowRewardedAdIfReady("Skip_Level", true));
  // Long enough for the countdown to end and the show to start, but too early for the reward.
  Seconds(2.0);
  ASSERT_TRUE(network->Close());
  // In the test above the reward had come 6 s after the request. Waiting past that point shows
  // that closing early cancels it and does not merely delay it.
  Seconds(6.0);
  ASSERT_EQ(outcome->events.size(), 1u);
  EXPECT_EQ(outcome->events[0].State(), AdsState::Dismissed);
  EXPECT_TRUE(outcome->ended);
  EXPECT_FALSE(Published("Rewarded_ReceivedReward"));
}

TEST_F(RewardedTest, WithoutTheWaitTheShowStartsInsideTheCallAndReportsLater) {
  Start(Settings());
  auto outcome = Await(ads->ShowRewardedAdIfReady("InfAmmoEndGame", false));
  // Without the countdown the advertisement is open before any time passes, yet the network's
  // report of it needs a later step. Callers must not expect the displayed event on return.
  EXPECT_TRUE(network->Showing());
  EXPECT_FALSE(Published("Rewarded_InfAmmoEndGame_Displayed"));
  Seconds(0.1);
  EXPECT_TRUE(Published("Rewarded_InfAmmoEndGame_Displayed"));
}

TEST_F(RewardedTest, NothingLoadedReportsNotReadyAndEndsAtOnce) {
  auto settings = Settings();
  settings.fillRate = 0.0;
  Start(settings);
  // The failed load during Start has already published events; dropping them puts the button click
  // at index 0.
  published.clear();
  auto outcome = Await(ads->ShowRewardedAdIfReady("Revive", true));
  EXPECT_TRUE(outcome->ended);
  EXPECT_TRUE(outcome->events.empty());
  ASSERT_GE(published.size(), 2u);
  EXPECT_EQ(published[0].EventName(), "Rewarded_Revive_ButtonClick");
  EXPECT_EQ(published[0].AdUnitId(), "NA");
  // The click event carries the number of failed loads so far, which is at least 1 because nothing
  // ever fills here.
  EXPECT_EQ(published[0].Count(), AdsController::RewardedLoadFails());
  EXPECT_GE(published[0].Count(), 1);
  EXPECT_EQ(published[1].EventName(), "Rewarded_Revive_NotReady");
  EXPECT_EQ(published[1].AdUnitId(), "Unknown");
  // Nothing was shown, so the sound must not stay off.
  EXPECT_EQ(bp::AudioListener::Volume(), 1.0f);
}

TEST_F(RewardedTest, ALoadErrorIsReportedWithItsCount) {
  auto settings = Settings();
  settings.fillRate = 0.0;
  Start(settings);
  Seconds(3.0);  // the first retry, 2 s after the first failure, fails too
  std::vector<int> counts;
  for (const auto& event : published) {
    if (event.EventDigest() == "Rewarded_LoadFails") counts.push_back(event.Count());
  }
  // The count runs on across retries. A third failure would need another 4 s and falls outside the
  // 3 s waited.
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST_F(RewardedTest, ADisplayErrorEndsTheStreamWithoutRewardAndLoadsAgain) {
  auto settings = Settings();
  // Loads still fill; it is the show that fails.
  settings.displayFailRate = 1.0;
  Start(settings);
  auto outcome = Await(ads->ShowRewardedAdIfReady("GetShield", true));
  Seconds(0.6);
  ASSERT_EQ(outcome->events.size(), 1u);
  EXPECT_EQ(outcome->events[0].State(), AdsState::DisplayFails);
  EXPECT_TRUE(outcome->ended);
  Seconds(1.0);
  // The failed advertisement was used up, so the one in the queue is its replacement.
  EXPECT_EQ(AdsController::QueuedRewarded(), 1u);
}

class InterstitialTest : public bp::test::AdsFixture {
 protected:
  // Shows an interstitial and closes it as soon as it may be closed.
  void WatchInterstitial() {
    auto outcome = Await(ads->ShowInterstitialIfReady("GameEnd", 5));
    // A stream that has already ended means that the request was refused. A failed ASSERT leaves
    // just this helper, and the test that called it goes on.
    ASSERT_FALSE(outcome->ended);
    // Closing is refused until a delay has passed; 2.2 s is beyond it.
    Seconds(2.2);
    ASSERT_TRUE(network->Close());
    Seconds(0.6);  // dismissed, and the next one loaded
    ASSERT_TRUE(outcome->ended);
    ASSERT_EQ(AdsController::QueuedInterstitials(), 1u);
  }
  // Returns the state of the last event published during the call. The decision is made inside the
  // call, so no time has to pass, and the list is cleared first so that an older event cannot be
  // taken for the answer.
  AdsState Request(int level = 5) {
    published.clear();
    auto outcome = Await(ads->ShowInterstitialIfReady("GameEnd", level));
    return published.back().State();
  }
};

TEST_F(InterstitialTest, TheFirstOfAProcessShows) {
  Start(Settings());
  // Level 1 equals the default minimum and passes, and no earlier show holds the request back.
  auto outcome = Await(ads->ShowInterstitialIfReady("GameEnd", 1));
  // Completed is published as soon as the request is accepted, while the advertisement is still
  // open and cannot be closed yet.
  EXPECT_EQ(published.back().EventName(), "Interstitial_GameEnd_Completed");
  EXPECT_FALSE(network->CanClose());
  Seconds(1.0);
  EXPECT_FALSE(network->Close());  // not before its delay
  Seconds(1.5);
  EXPECT_TRUE(network->Close());
  Seconds(0.1);
  ASSERT_EQ(outcome->events.size(), 1u);
  EXPECT_EQ(outcome->events[0].EventName(), "Interstitial_GameEnd_Dismissed");
}

TEST_F(InterstitialTest, IsRefusedWithinTheIntervalOfTheLastOne) {
  Start(Settings());
  WatchInterstitial();
  // The default timer is 15 s. With the 0.6 s from the helper about 10.6 s have passed since the
  // closing, which is too soon; 5.5 s later it is about 16.1 s.
  Seconds(10.0);
  EXPECT_EQ(Request(), AdsState::SkippedInterval);
  Seconds(5.5);
  EXPECT_EQ(Request(), AdsState::Completed);
}

TEST_F(InterstitialTest, IsRefusedSoonAfterARewardedOne) {
  Start(Settings());
  auto rewarded = Await(ads->ShowRewardedAdIfReady("Revive", true));
  Seconds(6.0);
  ASSERT_TRUE(network->Close());
  // 10 s after the rewarded one closed is short of the default delay of 15 s; the 5.5 s waited
  // further down bring it to 15.5 s.
  Seconds(10.0);
  published.clear();
  auto outcome = Await(ads->ShowInterstitialIfReady("GameEnd", 5));
  EXPECT_EQ(published.back().EventName(), "Interstitial_GameEnd_SkippedInterval");
  // A refusal is published but not delivered: the caller sees the stream end without an event.
  EXPECT_TRUE(outcome->ended);
  EXPECT_TRUE(outcome->events.empty());
  Seconds(5.5);
  EXPECT_EQ(Request(), AdsState::Completed);
}

TEST_F(InterstitialTest, TheMinimumLevelPassesAtItsValue) {
  auto settings = Settings();
  // The document has to be in the settings before Start, because the values are fetched during
  // start-up.
  Serve(settings, R"({"min_level_interstitial": 4})");
  Start(settings);
  ASSERT_EQ(RemoteConfig::minLevelInterstitial, 4);
  // 3 is below the minimum of 4. The refused request must not count as a show, or the next one
  // would be held back by the interval.
  EXPECT_EQ(Request(3), AdsState::SkippedMinLevel);
  EXPECT_EQ(Request(4), AdsState::Completed);
}

TEST_F(InterstitialTest, TheNetworkTimerOfTheInstallPacesIt) {
  // Set before Start, since the fetch uses the name to choose the variable. The two timers differ,
  // so 30 shows that the network's own timer won over the general 5.
  RemoteConfig::SetAdNetwork("Unity Ads");
  auto settings = Settings();
  Serve(settings, R"({"interstitial_timer_unity_ads": 30, "interstitial_timer": 5})");
  Start(settings);
  ASSERT_EQ(RemoteConfig::interstitialTimer, 30);
  WatchInterstitial();
  // About 25.6 s after the closing is short of 30 s; another 5 s make it 30.6 s.
  Seconds(25.0);
  EXPECT_EQ(Request(), AdsState::SkippedInterval);
  Seconds(5.0);
  EXPECT_EQ(Request(), AdsState::Completed);
}

TEST_F(InterstitialTest, NothingLoadedReportsNotReadyAndStartsALoad) {
  Start(Settings());
  auto first = Await(ads->ShowInterstitialIfReady("GameEnd", 5));
  Seconds(2.2);
  ASSERT_TRUE(network->Close());
  // Before the next load fills, the queue is empty.
  published.clear();
  // No time has passed since Close, so no new load can have filled. The answer is NotReady and not
  // SkippedInterval, although an advertisement was shown about 2 s earlier.
  auto outcome = Await(ads->ShowInterstitialIfReady("GameEnd", 5));
  EXPECT_EQ(published.back().EventName(), "Interstitial_GameEnd_NotReady");
  EXPECT_EQ(published.back().AdUnitId(), "Unknown");
  EXPECT_TRUE(outcome->ended);
}

TEST_F(InterstitialTest, StartUpDecidesTheCohortAndRecordsConsent) {
  auto settings = Settings();
  // When no dialog applies, start-up still marks consent as initialized, with nothing to show and
  // the banner disabled. Code that waits for consentInitialized therefore goes on in this case
  // too.
  settings.consentDialogApplies = false;
  Serve(settings, R"({"shooting_mode": 0})");
  Start(settings);
  EXPECT_TRUE(AdsController::consentInitialized);
  EXPECT_FALSE(AdsController::showConsent);
  EXPECT_TRUE(AdsController::disableConsentBanner);
  EXPECT_EQ(GameDataX::Get(SettingsKeys::ShootingMode), 0);
  EXPECT_TRUE(network->IsMuted());
}

TEST(AdsEventTest, NamesAndFinalization) {
  using Core::Ads::AdsEvent;
  using Core::Ads::AdsType;
  // An empty placement gets a substitute in the full name. The digest leaves the placement out, so
  // events of one type and state can be counted together.
  const AdsEvent unplaced(AdsType::Interstitial, AdsState::Loaded, 1, "u1", "");
  EXPECT_EQ(unplaced.EventName(), "Interstitial_UnKnownPlacement_Loaded");
  EXPECT_EQ(unplaced.EventDigest(), "Interstitial_Loaded");
  EXPECT_EQ(unplaced.ToString(), "Interstitial_UnKnownPlacement_Loaded_u1");
  struct Case {
    AdsState state;
    const char* unit;
    bool finalizes;
  };
  for (const Case& c :
       {Case{AdsState::DisplayFails, "u1", true}, Case{AdsState::Dismissed, "u1", true},
        Case{AdsState::ReceivedReward, "u1", true}, Case{AdsState::NotReady, "u1", true},
        Case{AdsState::Dismissed, "u2", false}, Case{AdsState::Completed, "u1", false},
        Case{AdsState::Displayed, "u1", false}, Case{AdsState::Click, "u1", false}}) {
    const AdsEvent event(AdsType::Rewarded, c.state, 1, c.unit, "Revive");
    // An event ends a show when its state is a final one and its unit is the one on display. A
    // dismissal of "u2" must not end the stream of "u1", and Completed, Displayed and Click leave
    // it open.
    EXPECT_EQ(event.IsFinalizationOf("u1"), c.finalizes) << event.ToString();
  }
  EXPECT_EQ(AdsController::FindAdsPlacementId("never-shown"), "UndefinedPlacement");
}

}  // namespace

namespace {

using bp::test::HttpResponse;
using bp::test::LocalHttpServer;
using namespace std::chrono_literals;

class ServerVariablesTest : public bp::test::AdsFixture {};

TEST_F(ServerVariablesTest, AreFetchedFromAnHttpServerBeforeTheNetworkReportsItselfStarted) {
  // One value is a number and the other a text holding a number; both must be accepted.
  LocalHttpServer server({200, R"({"interstitial_timer": 42, "rv_inter_delay": "7"})"});
  auto settings = Settings();
  settings.variablesSource = server.Url();
  Start(settings);
  // One request serves the whole start-up.
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(RemoteConfig::interstitialTimer, 42);
  EXPECT_EQ(RemoteConfig::rvInterDelay, 7);
}

TEST_F(ServerVariablesTest, NoAnswerInTimeMeansNoValuesWithOneLogLine) {
  // The server answers after 2 s while the network waits 0.2 s, so the 42 must never be used and
  // the timer stays at its default of 15.
  LocalHttpServer server({200, R"({"interstitial_timer": 42})", 2000ms});
  auto settings = Settings();
  settings.variablesSource = server.Url();
  settings.variablesTimeoutSeconds = 0.2;
  Start(settings);
  EXPECT_EQ(RemoteConfig::interstitialTimer, 15);
  // A fetch without values still counts as done, so code that waits for the flag is not held up by
  // a silent service.
  EXPECT_TRUE(RemoteConfig::fetched);
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "the service has no values this run"), 1);
}

class AdsOffTest : public bp::test::AdsFixture {};

TEST_F(AdsOffTest, WithoutANetworkEveryRequestIsNotReadyAndEndsAtOnce) {
  // Built by hand and without a network, which the controller has to survive during start-up and
  // on each request.
  engine.Components().BeginBuild();
  ads = &Create("Ads").AddComponent<AdsController>();
  engine.Components().EndBuild();
  Seconds(1.0);
  auto rewarded = Await(ads->ShowRewardedAdIfReady("Revive", true));
  auto interstitial = Await(ads->ShowInterstitialIfReady("GameEnd", 5));
  EXPECT_TRUE(rewarded->ended);
  EXPECT_TRUE(interstitial->ended);
  EXPECT_TRUE(Published("Rewarded_Revive_NotReady"));
  EXPECT_TRUE(Published("Interstitial_GameEnd_NotReady"));
  // Start-up and two refused requests together leave a single line.
  EXPECT_EQ(log->Count("advertisements are off for this run"), 1);
}

}  // namespace

namespace {

class SdkKeyTest : public bp::test::AdsFixture {
 protected:
  // The network takes only `configured`; the controller offers `offered`.
  void StartWith(const std::string& configured, const std::string& offered) {
    auto settings = Settings();
    settings.sdkKey = configured;
    // The accepted key is part of the settings and must be in them before the network is created
    // from them; the offered key goes to the controller before EndBuild.
    network = std::make_shared<bp::sdk::LocalAdNetwork>(settings);
    engine.Components().BeginBuild();
    ads = &Create("Ads").AddComponent<AdsController>();
    ads->network = network;
    ads->sdkKey = offered;
    ads->adUnits = settings.units;
    engine.Components().EndBuild();
    // Gives start-up and the first loads time to finish, so that the tests see a settled state.
    Seconds(2.0);
  }
};

TEST_F(SdkKeyTest, AKeyThatDoesNotMatchTheConfigKeepsAdvertisementsOffWithoutLoggingIt) {
  StartWith("the-configured-key", "another-key");
  EXPECT_FALSE(network->IsInitialized());
  // Consent is not marked as initialized when the network refuses to start, so this flag cannot be
  // relied on to become true in each run.
  EXPECT_FALSE(AdsController::consentInitialized);
  auto outcome = Await(ads->ShowRewardedAdIfReady("Revive", true));
  EXPECT_TRUE(outcome->ended);
  EXPECT_TRUE(Published("Rewarded_Revive_NotReady"));
  EXPECT_EQ(log->Count(bp::LogLevel::Error, "SDK key does not match"), 1);
  // The mismatch is logged, but neither key may appear in the log at any level.
  EXPECT_EQ(log->Count("the-configured-key"), 0);
  EXPECT_EQ(log->Count("another-key"), 0);
}

TEST_F(SdkKeyTest, TheMatchingKeyStartsTheNetwork) {
  StartWith("the-configured-key", "the-configured-key");
  EXPECT_TRUE(network->IsInitialized());
  // A queued advertisement shows that start-up went past the key check and on to a filled load.
  EXPECT_EQ(AdsController::QueuedRewarded(), 1u);
}

}  // namespace
