// Failed loads are retried after 2, 4, 8, 16, 32 and then 64 seconds; a success resets it.
// Banners keep doubling, and their count is never reset.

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
  void Initialize(std::function<void(const bp::sdk::SdkConfiguration&)> done) override {
    // The answer is posted, not given inside the call, so the controller hears it after Initialize
    // has returned, as it would from a real network.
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
    // Loads of the other formats get no answer at all: they neither fail nor fill, and they stay
    // out of loadTimes, so the gaps belong to one format.
    if (format != watched) return;
    // The time of the request, not of its answer. A gap therefore holds the delay plus the frame
    // or so the failure takes to arrive.
    loadTimes.push_back(bp::Time::Now());
    // Counted after this load was added: with fillFrom 8 the eighth load sees a size of 8 and
    // fills, while the seven before it fail.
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
  // Ready whatever was loaded, so a show is not refused for an ad this network never filled.
  bool IsReady(AdFormat, const std::string&) const override { return true; }
  void Show(AdFormat format, const std::string& unit, const std::string&) override {
    // Reports the ad as displayed and nothing more. A test that needs it closed has to raise
    // hidden itself.
    bp::sdk::MainThreadDispatcher::Get().Post(
        [this, format, unit] { notifications[format].displayed(unit); });
  }
  // Creating a banner counts as its first load, so the banner's gaps start from here like those of
  // the other formats.
  void CreateBanner(const std::string& unit) override { Load(AdFormat::Banner, unit); }
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  const bp::sdk::ServerVariables& Variables() const override { return variables; }

  AdFormat watched = AdFormat::Rewarded;
  int fillFrom = 0;  // the first load that fills (1-based); 0: none
  std::vector<double> loadTimes;
  std::map<AdFormat, bp::sdk::AdNotifications> notifications;
  bp::sdk::JsonServerVariables variables;
};

struct BackOffCase {
  const char* name;
  AdFormat format;
  std::vector<int> gaps;  // between the eight loads; the eighth fills
};

class BackOffTest : public bp::test::EngineFixture,
                    public ::testing::WithParamInterface<BackOffCase> {
 protected:
  // The store and the cleared statics come before the component exists, so nothing is carried over
  // from an earlier test. The network and the units are set before EndBuild, while the controller
  // is still being put together.
  BackOffTest() {
    GameDataX::SetStore(&store);
    AdsController::ResetStatics();
    network->watched = GetParam().format;
    network->fillFrom = 8;
    engine.Components().BeginBuild();
    ads = &Create("Ads").AddComponent<AdsController>();
    ads->network = network;
    ads->adUnits = {"banner", "interstitial", "rewarded"};
    engine.Components().EndBuild();
  }
  ~BackOffTest() override {
    AdsController::ResetStatics();
    // The store is a member and dies with this fixture, so the static pointer to it is taken back
    // first.
    GameDataX::SetStore(nullptr);
  }
  std::vector<int> Gaps() const {
    std::vector<int> gaps;
    for (std::size_t i = 1; i < network->loadTimes.size(); ++i) {
      // Adding 0.5 before the cut rounds to the nearest second: a retry seen after 2.1 s counts as
      // 2. Fewer than two loads give no gaps.
      gaps.push_back(static_cast<int>(network->loadTimes[i] - network->loadTimes[i - 1] + 0.5));
    }
    return gaps;
  }

  bp::MemorySettingsStore store;
  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  AdsController* ads = nullptr;
};

TEST_P(BackOffTest, DoublesOnEachFailureUpToItsCap) {
  // 3000 steps of 0.1 s make 300 s. The seven gaps add up to 190 s, or 254 s for banners, so the
  // eighth load falls inside the run, and a load after the fill would show up as an extra gap.
  Step(300 * 10, 0.1);
  EXPECT_EQ(Gaps(), GetParam().gaps);
}

// A banner is never shown by itself, and its count is never reset.
class ResetTest : public BackOffTest {};

// The eighth load filled; a show loads the next one, which fails and is retried after 2 s.
TEST_P(ResetTest, ASuccessResetsTheNextDelay) {
  Step(300 * 10, 0.1);
  if (GetParam().format == AdFormat::Rewarded) {
    ads->Await(ads->ShowRewardedAdIfReady("Revive", false), nullptr, nullptr);
  } else {
    ads->Await(ads->ShowInterstitialIfReady("GameEnd", 5), nullptr, nullptr);
    // Two frames let the displayed message arrive before the close is reported, keeping the order
    // a real ad would have.
    Step(2);
    network->notifications[AdFormat::Interstitial].hidden("interstitial");
  }
  // Three seconds hold the ninth load, which fails, and its retry 2 s later. The retry after that
  // would wait 4 s and falls outside, so ten loads are expected; without the reset the tenth would
  // still be a minute away.
  Step(30, 0.1);
  ASSERT_EQ(network->loadTimes.size(), 10u);
  EXPECT_EQ(Gaps().back(), 2);
}

const BackOffCase kInterstitial{"Interstitial", AdFormat::Interstitial, {2, 4, 8, 16, 32, 64, 64}};
const BackOffCase kRewarded{"Rewarded", AdFormat::Rewarded, {2, 4, 8, 16, 32, 64, 64}};
// The last gap is where banners differ: 128, where the other two formats stay at 64.
const BackOffCase kBanner{"Banner", AdFormat::Banner, {2, 4, 8, 16, 32, 64, 128}};
const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Formats, BackOffTest, ::testing::Values(kInterstitial, kRewarded, kBanner),
                         kCaseName);
// A derived parameterised suite does not inherit its base's instantiation, so this one needs its
// own list.
INSTANTIATE_TEST_SUITE_P(Formats, ResetTest, ::testing::Values(kInterstitial, kRewarded),
                         kCaseName);

}  // namespace
