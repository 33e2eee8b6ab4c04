// Consent choices reach the ad network, analytics and attribution.

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/sdk/Attribution.h"
#include "platform/ui/Toggle.h"
#include "services/ConsentBanner.h"
#include "services/DataSettings.h"
#include "services/EventsAndAnalytics.h"
#include "services/GDPRController.h"
#include "support/RecordingServices.h"

namespace {

// Adds the consent panel, its switches and the banner to the ads fixture, with recording sinks
// beside them, so one choice can be followed to the network, analytics and attribution.
class ConsentTest : public bp::test::AdsFixture {
 protected:
  // The flag is static: a test that withdraws consent would otherwise leave it off for the next
  // one, hence the reset on both sides.
  ConsentTest() { EventsAndAnalytics::consentToAnalytics = true; }
  ~ConsentTest() override { EventsAndAnalytics::consentToAnalytics = true; }

  // The services as Boot makes them, then the consent panel; the network answers in `Start`.
  GDPRController& StartWithPanel(bp::sdk::AdsSettings settings) {
    // This build has to end before Start opens its own for the ads controller.
    engine.Components().BeginBuild();
    events = &Create("Analytics").AddComponent<EventsAndAnalytics>();
    events->analytics = analytics;
    events->social = social;
    bp::GameObject& canvas = Create("Consent");
    consent = &canvas.AddComponent<GDPRController>();
    consent->attribution = attribution;
    consent->firstPanel = &Create("FirstPanel");
    consent->thirdPanel = &Create("ThirdPanel");
    consent->ifAnyClosedPanel = &Create("IfAnyClosed");
    consent->ads = &Create("AdsSwitch").AddComponent<bp::ui::Toggle>();
    consent->analytics = &Create("AnalyticsSwitch").AddComponent<bp::ui::Toggle>();
    auto& banner = canvas.AddComponent<ConsentBanner>();
    banner.banner = &Create("Banner");
    banner.device = std::make_shared<bp::sdk::LocalDevice>(false);
    engine.Components().EndBuild();
    // Hidden by hand, so a panel found active afterwards was opened by the consent code.
    consent->firstPanel->SetActive(false);
    // Set before Start, because some events are held back until the social SDK is initialised.
    social->initialized = true;
    // Steps until the network has initialised and then 1.5 seconds more, so the panel has had the
    // answer when the caller looks.
    Start(settings);
    return *consent;
  }
  std::vector<std::string> SocialNames() const {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : social->events) names.push_back(name);
    return names;
  }
  bool Sent(const std::string& name) const {
    const auto names = SocialNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // Reads the first event of that name that carries the parameter. A missing one is reported as a
  // failure before false is returned, so an EXPECT_FALSE on it can't pass unnoticed. The parameter
  // must hold a bool, or std::get throws.
  bool BoolParameter(const std::string& event, const std::string& parameter) const {
    for (const auto& [name, parameters] : social->events) {
      if (name != event) continue;
      for (const auto& p : parameters) {
        if (p.name == parameter) return std::get<bool>(p.value);
      }
    }
    ADD_FAILURE() << "no " << parameter << " in " << event;
    return false;
  }
  bool BannerShown() const { return ConsentBanner::Instance()->banner->ActiveSelf(); }

  std::shared_ptr<bp::test::RecordingAnalytics> analytics =
      std::make_shared<bp::test::RecordingAnalytics>();
  std::shared_ptr<bp::test::RecordingSocial> social = std::make_shared<bp::test::RecordingSocial>();
  std::shared_ptr<bp::sdk::LocalAttribution> attribution =
      std::make_shared<bp::sdk::LocalAttribution>("", bp::sdk::AttributionRecord{});
  EventsAndAnalytics* events = nullptr;
  GDPRController* consent = nullptr;
};

// Nothing is stored beforehand, so the ads switch is on by default.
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
  // Starts from a stored refusal, so the checks below show that AcceptAll turned advertising on
  // and did not just find the default.
  GameDataX::Set(SettingsKeys::GdprAds, false);
  StartWithPanel(Settings());
  consent->AcceptAll();
  EXPECT_TRUE(GDPRController::IsAdsOn());
  EXPECT_TRUE(GDPRController::IsAnalyticsOn());
  EXPECT_TRUE(consent->ads->IsOn());
  EXPECT_TRUE(network->HasUserConsent());
  EXPECT_FALSE(consent->firstPanel->ActiveSelf());
  EXPECT_FALSE(Sent("GDPR_set"));
}

class NextRunConsentTest : public ConsentTest {};

TEST_F(NextRunConsentTest, WithTheNetworksConsentAndAnalyticsOnThePanelStaysHidden) {
  // Start keeps a network that already exists, so the consent given here is still there when the
  // panel decides.
  network = std::make_shared<bp::sdk::LocalAdNetwork>(Settings());
  network->SetHasUserConsent(true);
  StartWithPanel(Settings());
  EXPECT_FALSE(consent->firstPanel->ActiveSelf());
  EXPECT_FALSE(Sent("GDPR_shown"));
  // A hidden panel alone could also mean that the decision was never reached; the log line shows
  // that it was.
  EXPECT_TRUE(log->Contains("[GDPR] Showing isn't necessary."));
}

TEST_F(ConsentTest, WithdrawingAnalyticsConfirmsForgetsAndThenSendsNothingMore) {
  StartWithPanel(Settings());
  consent->analytics->SetIsOn(false);  // stored at once, sent only when confirmed
  EXPECT_FALSE(GDPRController::IsAnalyticsOn());
  // With a switch off, the first press only opens the second panel and the banner. Nothing is sent
  // until OnAcceptClicked confirms.
  consent->OnAcceptClickedWithCheck();
  EXPECT_TRUE(consent->ifAnyClosedPanel->ActiveSelf());
  EXPECT_TRUE(BannerShown());
  EXPECT_FALSE(Sent("GDPR_set"));
  consent->OnAcceptClicked();
  EXPECT_TRUE(attribution->IsForgotten());
  EXPECT_TRUE(network->HasUserConsent());  // advertising consent stayed on
  ASSERT_TRUE(Sent("GDPR_set"));
  EXPECT_FALSE(BoolParameter("GDPR_set", "gdpr_analytics"));
  EXPECT_TRUE(BoolParameter("GDPR_set", "gdpr_ads"));
  // The refusal itself still goes out, as the last event on both sinks.
  EXPECT_EQ(SocialNames().back(), "GDPR_set");
  EXPECT_EQ(analytics->events.back().first, "GDPR_set");
  EXPECT_FALSE(consent->firstPanel->ActiveSelf());
  EXPECT_TRUE(BannerShown());

  // From here the local count hides the sink called social, which is now reached only through
  // SocialNames().
  const std::size_t social = SocialNames().size();
  const std::size_t sent = analytics->events.size();
  events->LogLevelCompletedEvent({});
  // A level event and a rewarded show are tried, covering both a direct call and the ads
  // controller; neither count may move.
  auto outcome = Await(ads->ShowRewardedAdIfReady("Revive", true));
  Seconds(1.0);
  EXPECT_EQ(SocialNames().size(), social);
  EXPECT_EQ(analytics->events.size(), sent);
}

TEST_F(ConsentTest, WithdrawingAdvertisingConsentReachesTheNetwork) {
  StartWithPanel(Settings());
  // Consent is given first, so finding it gone at the end proves that the refusal reached the
  // network.
  network->SetHasUserConsent(true);
  consent->ads->SetIsOn(false);
  consent->OnAcceptClickedWithCheck();
  consent->OnAcceptClicked();
  EXPECT_FALSE(network->HasUserConsent());
  // Only withdrawing analytics makes attribution forget; refusing advertising alone doesn't.
  EXPECT_FALSE(attribution->IsForgotten());
  EXPECT_FALSE(BoolParameter("GDPR_set", "gdpr_ads"));
  EXPECT_TRUE(BoolParameter("GDPR_set", "gdpr_analytics"));
}

}  // namespace

namespace {

// Puts the settings screen beside the consent panel. It shares the panel's attribution object, so
// a choice made on either is seen in one place.
class DataSettingsTest : public ConsentTest {
 protected:
  DataSettings& Screen() {
    // Called after StartWithPanel in these tests, so the network has already answered when the
    // screen picks between EU and nonEU.
    engine.Components().BeginBuild();
    bp::GameObject& screen = Create("DataSettings");
    auto& settings = screen.AddComponent<DataSettings>();
    settings.EU = &Create("EU");
    settings.nonEU = &Create("NonEU");
    settings.ads = &Create("Ads").AddComponent<bp::ui::Toggle>();
    settings.analytics = &Create("Analytics").AddComponent<bp::ui::Toggle>();
    settings.banner = &Create("Banner");
    settings.attribution = attribution;
    engine.Components().EndBuild();
    return settings;
  }
};

TEST_F(DataSettingsTest, ShowsTheSwitchesWhereTheDialogAppliesAndConfirmsLikeThePanel) {
  StartWithPanel(Settings());
  // Must be stored before Screen() builds the switches: ads then comes up off, while analytics,
  // with nothing stored, comes up on.
  GameDataX::Set(SettingsKeys::GdprAds, false);
  DataSettings& settings = Screen();
  EXPECT_TRUE(settings.EU->ActiveSelf());
  EXPECT_FALSE(settings.nonEU->ActiveSelf());
  EXPECT_FALSE(settings.ads->IsOn());
  EXPECT_TRUE(settings.analytics->IsOn());
  settings.analytics->SetIsOn(false);
  // Here one call confirms, with no second panel in between. The ads refusal stored earlier is
  // sent along with the analytics one just made.
  settings.Accept();
  EXPECT_FALSE(settings.Owner().ActiveSelf());
  EXPECT_FALSE(settings.banner->ActiveSelf());
  EXPECT_TRUE(attribution->IsForgotten());
  EXPECT_FALSE(network->HasUserConsent());
  EXPECT_FALSE(BoolParameter("GDPR_set", "gdpr_analytics"));
  EXPECT_FALSE(BoolParameter("GDPR_set", "gdpr_ads"));
}

TEST_F(DataSettingsTest, OutsideTheRegionItShowsTheNotice) {
  auto settings = Settings();
  settings.consentDialogApplies = false;
  StartWithPanel(settings);
  DataSettings& screen = Screen();
  // The two parts exclude each other: without the dialog the switches are hidden and the notice
  // takes their place.
  EXPECT_FALSE(screen.EU->ActiveSelf());
  EXPECT_TRUE(screen.nonEU->ActiveSelf());
}

}  // namespace
