/*
 * Checks that impacts asked for through the static call reach the service's backend in order, and
 * that stronger ones give stronger and longer pulses.
 */
#include "platform/audio/Haptics.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace bp {
namespace {

class HapticsTest : public test::EngineFixture {};

TEST_F(HapticsTest, ImpactsReachTheBackend) {
  auto backend = std::make_unique<NullHaptics>();
  // Taken before the move, since the engine's service owns the backend afterwards.
  NullHaptics* null = backend.get();
  engine.AddService<HapticsService>(std::move(backend));
  Haptics::Impact(HapticImpact::Light);
  Haptics::Impact(HapticImpact::Heavy);
  EXPECT_EQ(null->Impacts(), (std::vector<HapticImpact>{HapticImpact::Light, HapticImpact::Heavy}));
}

TEST_F(HapticsTest, WithoutAServiceAnImpactIsHarmless) {
  Haptics::Impact(HapticImpact::Medium);
  // The test adds no service itself, yet one is found after the impact, with a backend that goes
  // by the name "none".
  auto* service = engine.Service<HapticsService>();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->Backend().Name(), "none");
}

TEST(HapticPulses, StrongerImpactsShakeHarderAndLonger) {
  const RumblePulse light = PulseOf(HapticImpact::Light);
  const RumblePulse medium = PulseOf(HapticImpact::Medium);
  const RumblePulse heavy = PulseOf(HapticImpact::Heavy);
  EXPECT_LT(light.strength, medium.strength);
  EXPECT_LT(medium.strength, heavy.strength);
  EXPECT_LE(heavy.strength, 1.0f);
  EXPECT_LT(light.milliseconds, medium.milliseconds);
  EXPECT_LT(medium.milliseconds, heavy.milliseconds);
}

}  // namespace
}  // namespace bp
