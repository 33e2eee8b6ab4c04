// The consent screens of the game's UI: the reminder banner shows while a consent is off and
// the device is online, the consent panel reaches it, and the data settings screen confirms
// the choices as the panel does.

#include <gtest/gtest.h>

#include <memory>

#include "ConsentFixture.h"
#include "gameui/ConsentBanner.h"
#include "gameui/DataSettings.h"
#include "platform/sdk/Device.h"

namespace {

// Adds the reminder banner to the fixture's panel, so that both work on the same stored consents.
// A test sets the consents and the connection first, then calls StartWithPanel, and then reads the
// banner.
class ConsentScreensTest : public bp::test::ConsentFixture {
 protected:
  void AddBanner(bp::GameObject& canvas) override {
    auto& reminder = canvas.AddComponent<ConsentBanner>();
    reminder.banner = &Create("Banner");
    // The first argument keeps the device from starting a browser; the second is the connection
    // the banner will see.
    reminder.device = std::make_shared<bp::sdk::LocalDevice>(false, online);
  }
  // Goes through the static instance, so it may be called only once the banner has been built.
  static bool BannerShown() { return ConsentBanner::Instance()->banner->ActiveSelf(); }

  // Read in AddBanner when the device is made, so a test must set it before StartWithPanel.
  bool online = true;
};

// One row of the rule: shown is true when the device is online and at least one consent is off.
// With ads on, analytics off and online, the banner shows; the same consents offline leave it
// hidden.
struct BannerCase {
  bool adsOn;
  bool analyticsOn;
  bool online;
  bool shown;
};

class BannerAtStartTest : public ConsentScreensTest,
                          public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerAtStartTest, OnceTheNetworkStartsItShowsWhileAConsentIsOffAndTheDeviceOnline) {
  const BannerCase& c = GetParam();
  // Both consents are stored before the start, because the banner is judged right after it with no
  // further answer from the player.
  GameDataX::Set(SettingsKeys::GdprAds, c.adsOn);
  GameDataX::Set(SettingsKeys::GdprAnalytics, c.analyticsOn);
  online = c.online;
  StartWithPanel(Settings());
  EXPECT_EQ(BannerShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Consents, BannerAtStartTest,
                         ::testing::Values(BannerCase{true, true, true, false},
                                           BannerCase{false, true, true, true},
                                           BannerCase{true, false, true, true},
                                           BannerCase{false, false, false, false},
                                           BannerCase{true, false, false, false}));

class BannerFromThePanelTest : public ConsentScreensTest,
                               public ::testing::WithParamInterface<bool> {};

// Offline, the panel's answers never show it either.
TEST_P(BannerFromThePanelTest, ItShowsOnAConsentOffWhileOnlineAndHidesOnAcceptingAll) {
  online = GetParam();
  StartWithPanel(Settings());
  // The banner must start hidden, or its showing later would not prove that the panel's answer
  // reached it.
  ASSERT_FALSE(BannerShown());
  consent->analytics->SetIsOn(false);
  consent->OnAcceptClickedWithCheck();
  EXPECT_EQ(BannerShown(), online);
  // Accepting again with analytics still off must not hide the reminder; only AcceptAll, which
  // turns the consents on, does.
  consent->OnAcceptClicked();
  EXPECT_EQ(BannerShown(), online);
  consent->AcceptAll();
  EXPECT_FALSE(BannerShown());
}

// Names the two runs Online and Offline in the test output instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Connection, BannerFromThePanelTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Online" : "Offline"; });

class DataSettingsTest : public ConsentScreensTest {
 protected:
  // Builds the data settings screen by hand. Its fields are filled between BeginBuild and
  // EndBuild, so that every pointer is in place when the build ends. Call it after StartWithPanel,
  // and after storing any consent the switches should show.
  DataSettings& Screen() {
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
  // Stored before the screen is built, so the ads switch comes up off while the untouched
  // analytics switch comes up on.
  GameDataX::Set(SettingsKeys::GdprAds, false);
  DataSettings& settings = Screen();
  EXPECT_TRUE(settings.EU->ActiveSelf());
  EXPECT_FALSE(settings.nonEU->ActiveSelf());
  EXPECT_FALSE(settings.ads->IsOn());
  EXPECT_TRUE(settings.analytics->IsOn());
  settings.analytics->SetIsOn(false);
  // Accept closes the screen and passes the choices on: attribution is forgotten, the ad network
  // loses its consent, and one event carries both values. The ads value comes from the store by
  // way of its switch, the analytics value from the switch just turned.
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
  // Changed before StartWithPanel gets the settings, since the screen chooses between its two
  // halves when it is built.
  settings.consentDialogApplies = false;
  StartWithPanel(settings);
  DataSettings& screen = Screen();
  EXPECT_FALSE(screen.EU->ActiveSelf());
  EXPECT_TRUE(screen.nonEU->ActiveSelf());
}

}  // namespace
