// The shot's effects as the cameras see them: the kill zoom stands beside the shooter and
// slows the game down, so anything large or long-lived at the muzzle fills its view.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/weapons/ShotEffects.h"
#include "platform/engine/Instantiate.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

struct EffectCase {
  const char* name;
  Template build;
  float reach;     // metres from where it was spawned
  float largest;   // drawn size, metres
  float lifetime;  // game seconds until the last particle is gone
};

class ShotEffectsTest : public EngineFixture, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ShotEffectsTest, StaysSmallAndBriefWhereItWasSpawned) {
  const EffectCase& effect = GetParam();
  const Vec3 at{2.0f, 1.2f, 7.0f};
  auto& particles = *Instantiate(effect.build, at).GetComponent<ParticleSystem>();
  Step();
  ASSERT_GT(particles.ParticleCount(), 0) << "it plays when it is spawned";
  float reach = 0.0f;
  float largest = 0.0f;
  int frames = 0;
  int lastSeen = 0;
  while (particles.IsAlive() && frames < 600) {
    if (particles.ParticleCount() > 0) lastSeen = frames;
    for (const ParticleSystem::Particle& p : particles.Particles()) {
      reach = std::max(reach, glm::length(particles.WorldPosition(p) - at));
      largest = std::max(largest, particles.CurrentSize(p));
    }
    Step();
    ++frames;
  }
  EXPECT_LE(reach, effect.reach);
  EXPECT_LE(largest, effect.largest);
  EXPECT_LE(lastSeen * kFrame, effect.lifetime);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ShotEffectsTest,
    ::testing::Values(EffectCase{"MuzzleFlash", content::BuildMuzzleFlash, 0.2f, 0.1f, 0.1f},
                      EffectCase{"ImpactPuff", content::BuildImpactPuff, 0.45f, 0.25f, 0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
