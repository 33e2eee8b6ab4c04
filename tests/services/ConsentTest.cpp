// Consent choices reach the ad network, analytics and attribution, and the reminder banner
// hears when to show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsentFixture.h"
#include "core/ComponentSingleton.h"
#include "core/Provided.h"
#include "services/ConsentReminder.h"

namespace {

// The banner as the consent controller reaches it: every answer it was given, in order.
class RecordingReminder final : public Core::Utils::tamsel::ComponentSingleton<RecordingReminder>,
                                public ConsentReminder {
 public:
  void OnCreate() override {
    ComponentSingleton::OnCreate();
    // Makes this recorder the ConsentReminder that other code is given, so the panel's calls end
    // up in told.
    Core::Provided<ConsentReminder>::BySingleton<RecordingReminder>();
  }
  // Repeats are kept, so the tests can tell one call from two with the same value.
  void SetBannerActive(bool value) override { told.push_back(value); }

  std::vector<bool> told;
};

class ConsentTest : public bp::test::ConsentFixture {
 protected:
  void AddBanner(bp::GameObject& canvas) override {
    reminder = &canvas.AddComponent<RecordingReminder>();
  }

  RecordingReminder* reminder = nullptr;
};

TEST_F(ConsentTest, WhereTheDialogAppliesThePanelShowsOnceTheNetworkAnswers) {
  StartWithPanel(Settings());
  EXPECT_TRUE(consent->firstPanel->ActiveSelf());
  EXPECT_TRUE(Sent("GDPR_shown"));
  EXPECT_TRUE(consent->ads->IsOn());
}

TEST_F(ConsentTest, OutsideTheRegionThePanelNeverShows) {
  auto settings = Settings();
  settings.consentDialogApplies = false;
  StartWithPanel(settings);
  EXPECT_FALSE(consent->firstPanel->ActiveSelf());
  EXPECT_FALSE(Sent("GDPR_shown"));
}

TEST_F(ConsentTest, AcceptingAllStoresBothReportsNothingAndIsNotAskedAgain) {
  // Advertising is stored as off first, so the switch and the stored choice found on below must
  // come from AcceptAll and not from a default.
  GameDataX::Set(SettingsKeys::GdprAds, false);
  StartWithPanel(Settings());
  consent->AcceptAll();
  EXPECT_TRUE(GDPRController::IsAdsOn());
  EXPECT_TRUE(GDPRController::IsAnalyticsOn());
  EXPECT_TRUE(consent->ads->IsOn());
  EXPECT_TRUE(network->HasUserConsent());
  EXPECT_FALSE(consent->firstPanel->ActiveSelf());
  // Compares the whole list: one call, with false, and no other before or after it.
  EXPECT_EQ(reminder->told, std::vector<bool>{false}) << "the reminder hides";
  EXPECT_FALSE(Sent("GDPR_set"));
}

class NextRunConsentTest : public ConsentTest {};

TEST_F(NextRunConsentTest, WithTheNetworksConsentAndAnalyticsOnThePanelStaysHidden) {
  // Made here so that its consent is already given when the panel decides. A network created
  // inside Start could be given consent only after that decision.
  network = std::make_shared<bp::sdk::LocalAdNetwork>(Settings());
  network->SetHasUserConsent(true);
  StartWithPanel(Settings());
  EXPECT_FALSE(consent->firstPanel->ActiveSelf());
  EXPECT_FALSE(Sent("GDPR_shown"));
  // A hidden panel could also mean that no decision was reached; the log line shows it was made.
  EXPECT_TRUE(log->Contains("[GDPR] Showing isn't necessary."));
}

TEST_F(ConsentTest, WithdrawingAnalyticsConfirmsForgetsAndThenSendsNothingMore) {
  StartWithPanel(Settings());
  consent->analytics->SetIsOn(false);  // stored at once, sent only when confirmed
  EXPECT_FALSE(GDPRController::IsAnalyticsOn());
  // With a switch off, this first click opens the question panel and reports nothing. The choice
  // is sent by OnAcceptClicked, the second confirmation.
  consent->OnAcceptClickedWithCheck();
  EXPECT_TRUE(consent->ifAnyClosedPanel->ActiveSelf());
  EXPECT_EQ(reminder->told, std::vector<bool>{true}) << "the reminder shows";
  EXPECT_FALSE(Sent("GDPR_set"));
  consent->OnAcceptClicked();
  EXPECT_TRUE(attribution->IsForgotten());
  EXPECT_TRUE(network->HasUserConsent());  // advertising consent stayed on
  ASSERT_TRUE(Sent("GDPR_set"));
  EXPECT_FALSE(BoolParameter("GDPR_set", "gdpr_analytics"));
  EXPECT_TRUE(BoolParameter("GDPR_set", "gdpr_ads"));
  // The report of the withdrawal is itself the last event to go out, on both services.
  EXPECT_EQ(SocialNames().back(), "GDPR_set");
  EXPECT_EQ(analytics->events.back().first, "GDPR_set");
  EXPECT_FALSE(consent->firstPanel->ActiveSelf());
  EXPECT_EQ(reminder->told, (std::vector<bool>{true, true})) << "and stays while one is off";

  // Earlier events stay in the recordings, so silence is measured as unchanged counts, for a level
  // event and for an advertisement.
  const std::size_t social = SocialNames().size();
  const std::size_t sent = analytics->events.size();
  events->LogLevelCompletedEvent({});
  auto outcome = Await(ads->ShowRewardedAdIfReady("Revive", true));
  // A second of frames gives the show time to produce its events, so unchanged counts mean they
  // were held back and not merely late.
  Seconds(1.0);
  EXPECT_EQ(SocialNames().size(), social);
  EXPECT_EQ(analytics->events.size(), sent);
}

struct GiveBack {
  const char* name;
  // A plain function pointer: the lambdas in the list below capture nothing and so convert to it.
  void (*giveBack)(GDPRController&);
  // Whether this way of consenting also sends GDPR_set. AcceptAll does not; confirming through the
  // switches does.
  bool reportsTheChoice;
};

class ConsentGivenBackTest : public NextRunConsentTest,
                             public ::testing::WithParamInterface<GiveBack> {};

// Consent withdrawn in an earlier run, given back in this one: events flow again at once.
TEST_P(ConsentGivenBackTest, TurnsTheEventsBackOnInTheSameRun) {
  // The fixture has set the static consent flag to true, so the silence asserted before giveBack
  // has to come from this stored choice.
  GameDataX::Set(SettingsKeys::GdprAnalytics, false);
  StartWithPanel(Settings());
  events->LogLevelCompletedEvent({});
  ASSERT_FALSE(Sent("level_complete")) << "withdrawn consent holds at the start";
  GetParam().giveBack(*consent);
  EXPECT_TRUE(GDPRController::IsAnalyticsOn());
  // Comparing the two booleans checks both directions: a report that is missing and one that
  // should not be there.
  EXPECT_EQ(Sent("GDPR_set"), GetParam().reportsTheChoice);
  if (GetParam().reportsTheChoice) {
    EXPECT_TRUE(BoolParameter("GDPR_set", "gdpr_analytics"));
  }
  events->LogLevelCompletedEvent({});
  EXPECT_TRUE(Sent("level_complete"));
  // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
  ASSERT_FALSE(analytics->events.empty());
  EXPECT_EQ(analytics->events.back().first, "level_complete");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ConsentGivenBackTest,
    ::testing::Values(GiveBack{"AcceptAll", [](GDPRController& panel) { panel.AcceptAll(); },
                               false},
                      GiveBack{"SwitchOnAndConfirm",
                               [](GDPRController& panel) {
                                 panel.analytics->SetIsOn(true);
                                 // With both switches on, the check finds nothing to question, so
                                 // this single click reports the choice and OnAcceptClicked is not
                                 // needed.
                                 panel.OnAcceptClickedWithCheck();
                               },
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, WithdrawingAdvertisingConsentReachesTheNetwork) {
  StartWithPanel(Settings());
  // Consent is given first so that the false expected below is a change made by the panel and not
  // the state the network began with.
  network->SetHasUserConsent(true);
  consent->ads->SetIsOn(false);
  consent->OnAcceptClickedWithCheck();
  consent->OnAcceptClicked();
  EXPECT_FALSE(network->HasUserConsent());
  // Forgetting the device belongs to withdrawn analytics consent; turning off advertising alone
  // must not cause it.
  EXPECT_FALSE(attribution->IsForgotten());
  EXPECT_FALSE(BoolParameter("GDPR_set", "gdpr_ads"));
  EXPECT_TRUE(BoolParameter("GDPR_set", "gdpr_analytics"));
}

}  // namespace
