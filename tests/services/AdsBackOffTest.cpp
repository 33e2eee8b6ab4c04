// Failed loads are retried after 2, 4, 8, 16, 32 and then 64 seconds; a success resets it.

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "services/AdsController.h"
#include "support/EngineFixture.h"

namespace {

using bp::sdk::AdFormat;
using Core::Ads::AdsController;

// A network whose loads fail or fill as the test says, reporting on the next frame.
class ScriptedNetwork final : public bp::sdk::AdNetwork {
 public:
  void SetVerboseLogging(bool) override {}
  void SetSdkKey(const std::string&) override {}
  // Reports through the dispatcher and not inside the call, so the controller never gets the
  // answer while it is still calling.
  void Initialize(std::function<void(const bp::sdk::SdkConfiguration&)> done) override {
    bp::sdk::MainThreadDispatcher::Get().Post([done] { done({}); });
  }
  bool IsInitialized() const override { return true; }
  bool HasUserConsent() const override { return false; }
  void SetHasUserConsent(bool) override {}
  void SetMuted(bool) override {}
  void SetNotifications(AdFormat format, bp::sdk::AdNotifications n) override {
    notifications[format] = std::move(n);
  }
  void Load(AdFormat format, const std::string& unit) override {
    // Loads of the other format get no answer at all, so loadTimes holds the loads of a single
    // format.
    if (format != watched) return;
    loadTimes.push_back(bp::Time::Now());
    // The time was added just above, so the count includes this load: with fillFrom at 8 the
    // eighth load fills. The result is fixed now, although it is reported later.
    const bool fill = fillFrom > 0 && static_cast<int>(loadTimes.size()) >= fillFrom;
    bp::sdk::MainThreadDispatcher::Get().Post([this, format, unit, fill] {
      if (fill) {
        notifications[format].loaded(unit);
        fillFrom = 0;  // later loads fail again
      } else {
        notifications[format].loadFailed(unit, 204);
      }
    });
  }
  bool IsReady(AdFormat, const std::string&) const override { return true; }
  void Show(AdFormat format, const std::string& unit, const std::string&) override {
    // Only the display is reported; this network never closes an advertisement by itself.
    bp::sdk::MainThreadDispatcher::Get().Post(
        [this, format, unit] { notifications[format].displayed(unit); });
  }
  void CreateBanner(const std::string&) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  const bp::sdk::ServerVariables& Variables() const override { return variables; }

  AdFormat watched = AdFormat::Rewarded;
  int fillFrom = 0;  // the first load that fills (1-based); 0: none
  std::vector<double> loadTimes;
  std::map<AdFormat, bp::sdk::AdNotifications> notifications;
  bp::sdk::JsonServerVariables variables;
};

class BackOffTest : public bp::test::EngineFixture, public ::testing::WithParamInterface<AdFormat> {
 protected:
  BackOffTest() {
    GameDataX::SetStore(&store);
    AdsController::ResetStatics();
    network->watched = GetParam();
    network->fillFrom = 8;
    // The network and the units are assigned between BeginBuild and EndBuild, so the controller
    // has them before its build is complete.
    engine.Components().BeginBuild();
    ads = &Create("Ads").AddComponent<AdsController>();
    ads->network = network;
    ads->adUnits = {"banner", "interstitial", "rewarded"};
    engine.Components().EndBuild();
  }
  ~BackOffTest() override {
    AdsController::ResetStatics();
    GameDataX::SetStore(nullptr);
  }
  // Seconds between neighbouring loads, so n loads give n - 1 gaps. Adding 0.5 before the cast
  // rounds to the nearest second: a retry noticed a frame late, after 2.1 s, still counts as 2.
  std::vector<int> Gaps() const {
    std::vector<int> gaps;
    for (std::size_t i = 1; i < network->loadTimes.size(); ++i) {
      gaps.push_back(static_cast<int>(network->loadTimes[i] - network->loadTimes[i - 1] + 0.5));
    }
    return gaps;
  }

  bp::MemorySettingsStore store;
  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  AdsController* ads = nullptr;
};

TEST_P(BackOffTest, DoublesFromTwoToSixtyFourSecondsAndResetsOnSuccess) {
  // 2500 steps of 0.1 s make 250 s, enough for the expected gaps, which add up to 190 s.
  Step(250 * 10, 0.1);
  // Seven failures come before the eighth load. The second 64 shows the upper limit, where
  // doubling would give 128.
  EXPECT_EQ(Gaps(), (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
  // The eighth load filled; a show loads the next one, which fails and is retried after 2 s.
  if (GetParam() == AdFormat::Rewarded) {
    // No handlers are passed, since the test looks at the loads that follow and not at the outcome
    // of the show.
    ads->Await(ads->ShowRewardedAdIfReady("Revive", false), nullptr, nullptr);
  } else {
    ads->Await(ads->ShowInterstitialIfReady("GameEnd", 5), nullptr, nullptr);
    // The display is posted to the dispatcher, so it needs a step to arrive before the test
    // reports the closing by hand.
    Step(2);
    network->notifications[AdFormat::Interstitial].hidden("interstitial");
  }
  // 30 steps make 3 s: time for the retry after 2 s, but not for the one 4 s after that. Eight
  // earlier loads, the one after the show and its retry make ten.
  Step(30, 0.1);
  ASSERT_EQ(network->loadTimes.size(), 10u);
  EXPECT_EQ(Gaps().back(), 2);
}

// Runs the test once per format and puts the format's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Formats, BackOffTest,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded),
                         [](const auto& info) {
                           return info.param == AdFormat::Rewarded ? "Rewarded" : "Interstitial";
                         });

}  // namespace
