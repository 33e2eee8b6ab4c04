// The local network's fills draw from the ads stream, never from play, so that its fill
// rate cannot change a seeded game.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

// One load: the fill rate, the exact draws it should take from the ads stream, and whether an
// advertisement is then ready.
struct FillCase {
  const char* name;
  double fillRate;
  std::vector<float> adsDraws;
  bool filled;
  friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
};

class LocalAdNetworkDrawsTest : public EngineFixture,
                                public ::testing::WithParamInterface<FillCase> {
 protected:
  // The scripted sources are set on Random itself and not on the fixture, so they could outlive
  // the case. A destructor runs even when an assertion ends the test early.
  ~LocalAdNetworkDrawsTest() override { Random::Seed(1); }
};

TEST_P(LocalAdNetworkDrawsTest, ALoadFillsByTheAdsStreamAlone) {
  // Nothing scripted: a draw from play throws.
  Random::SetSource(std::make_shared<ScriptedRandomSource>());
  auto ads = std::make_shared<ScriptedRandomSource>();
  for (float draw : GetParam().adsDraws) ads->PushUnits({draw});
  Random::SetSource(ads, RandomStream::Ads);

  sdk::AdsSettings settings = sdk::AdsSettings::BuiltInTest();
  settings.fillRate = GetParam().fillRate;
  sdk::LocalAdNetwork network(settings);
  network.Initialize([](const sdk::SdkConfiguration&) {});
  // Initialization needs frames to finish, and so does the load below, hence a run of steps after
  // each.
  Step(60);
  ASSERT_TRUE(network.IsInitialized());
  network.Load(sdk::AdFormat::Rewarded, settings.units.rewarded);
  Step(60);
  EXPECT_EQ(network.IsReady(sdk::AdFormat::Rewarded, settings.units.rewarded), GetParam().filled);
  // Catches a load that draws too little; with an empty script this holds from the start, and a
  // draw would throw instead.
  EXPECT_TRUE(ads->Exhausted()) << "the load drew what was scripted for it";
}

// A draw equal to the rate must fill: at rate 1.0 a draw of 1.0 would miss under a strict
// less-than comparison.
INSTANTIATE_TEST_SUITE_P(
    Fills, LocalAdNetworkDrawsTest,
    ::testing::Values(FillCase{"FullFillAtTheTopOfTheRange", 1.0, {1.0f}, true},
                      FillCase{"NoFillDrawsNothing", 0.0, {}, false},
                      FillCase{"BelowTheRateFills", 0.5, {0.4f}, true},
                      FillCase{"AboveTheRateMisses", 0.5, {0.6f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
