// Attribution start-up, and which addresses the device opens.

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/sdk/Attribution.h"
#include "services/AttributionInitializer.h"
#include "services/EventsAndAnalytics.h"
#include "support/RecordingServices.h"

namespace {

class AttributionTest : public bp::test::AdsFixture {
 protected:
  // Runs in a build of its own, apart from Start, so a test can let attribution answer before the
  // network's first fetch or after it.
  void StartAttribution(const std::string& network) {
    bp::sdk::AttributionRecord install;
    install.network = network;
    install.campaign = "spring";
    engine.Components().BeginBuild();
    auto& events = Create("Analytics").AddComponent<EventsAndAnalytics>();
    events.analytics = analytics;
    auto& starter = Create("Attribution").AddComponent<AttributionInitializer>();
    starter.attribution = std::make_shared<bp::sdk::LocalAttribution>("", install);
    engine.Components().EndBuild();
    // Two frames let the attribution answer arrive and be reported before the test looks.
    Step(2);
  }
  std::string Reported(const std::string& field) const {
    for (const auto& [name, parameters] : analytics->events) {
      if (name != "attribution_changed") continue;
      for (const auto& p : parameters) {
        if (p.name == field) return std::get<std::string>(p.value);
      }
    }
    // Differs from the values the tests expect, so a missing report fails with a readable message.
    return "(not reported)";
  }

  std::shared_ptr<bp::test::RecordingAnalytics> analytics =
      std::make_shared<bp::test::RecordingAnalytics>();
};

TEST_F(AttributionTest, BeforeTheFirstFetchTheNetworkIsStoredAndTheFetchUsesIt) {
  auto settings = Settings();
  // Written before Start, which takes the settings by value, so the source has to be set by then.
  Serve(settings, R"({"interstitial_timer_big_network": 40, "interstitial_timer": 20})");
  StartAttribution("Big Network");
  // Stored in lower case with an underscore, the form used in the variable names, while the
  // analytics event keeps the name as it was given.
  EXPECT_EQ(RemoteConfig::AdNetwork(), "big_network");
  EXPECT_FALSE(RemoteConfig::fetched);
  EXPECT_EQ(Reported("network"), "Big Network");
  EXPECT_EQ(Reported("campaign"), "spring");
  EXPECT_EQ(Reported("adid"), "unknown");
  Start(settings);
  // The variable ending in the stored network name wins over the plain one: 40, not 20.
  EXPECT_EQ(RemoteConfig::interstitialTimer, 40);
}

TEST_F(AttributionTest, AfterTheFirstFetchANewNetworkFetchesAgain) {
  auto settings = Settings();
  Serve(settings, R"({"interstitial_timer_unknown": 33, "interstitial_timer": 20})");
  Start(settings);
  // No network is known at the first fetch, so the plain variable applies. Without this check the
  // 33 below would not prove a second fetch.
  ASSERT_EQ(RemoteConfig::interstitialTimer, 20);
  // An empty name is stored and reported as "unknown", which selects the variable with that ending
  // and brings 33.
  StartAttribution("");
  EXPECT_EQ(RemoteConfig::AdNetwork(), "unknown");
  EXPECT_EQ(Reported("network"), "unknown");
  EXPECT_EQ(RemoteConfig::interstitialTimer, 33);
}

TEST(DeviceTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* address;
    bool openable;
  };
  // The scheme alone does not decide: the https address with a quote and spaces is refused, while
  // a query with ? and & passes. An empty address is refused too.
  for (const Case& c :
       {Case{"https://bottleparty.example/privacy", true}, Case{"http://a.example/x?y=1&z=2", true},
        Case{"file:///etc/passwd", false}, Case{"https://a.example/\"; rm -rf ~", false},
        Case{"javascript:alert(1)", false}, Case{"", false}}) {
    EXPECT_EQ(bp::sdk::LocalDevice::IsOpenableAddress(c.address), c.openable) << c.address;
  }
}

}  // namespace
