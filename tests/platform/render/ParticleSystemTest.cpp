/*
 * Runs a ParticleSystem through the engine fixture's frames and counts what it emits and keeps.
 * Each test sets up the component before the first Step, because that frame starts it and, with
 * playOnAwake on, begins playing. Play and Emit act at once, so some tests read the particles
 * without stepping.
 */
#include "platform/render/ParticleSystem.h"

#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
  ParticleSystem& System() {
    auto& system = Create("Sparks").AddComponent<ParticleSystem>();
    // Turns off the steady stream, so counts come only from the bursts, rate or Emit calls a test
    // adds itself.
    system.emission.rateOverTime = 0.0f;
    return system;
  }
};

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndLoop) {
  ParticleSystem& system = System();
  system.main.duration = 1.0f;
  // Longer than the whole test, so no particle dies and the count is the running total: 4, then 4
  // + 2 = 6, then 6 + 4 = 10 when the next cycle repeats its first burst.
  system.main.startLifetime = FloatRange::Constant(5.0f);
  system.emission.bursts = {{0.0f, 4}, {0.5f, 2}};
  Step();  // starts and plays on its first frame
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_EQ(system.ParticleCount(), 4);
  Step(30);  // to 0.52 s
  EXPECT_EQ(system.ParticleCount(), 6);
  Step(30);  // into the second cycle
  EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirStartLifetime) {
  ParticleSystem& system = System();
  // With looping on, the burst would come again every 0.2 s and the count would never fall to
  // zero.
  system.main.looping = false;
  system.main.duration = 0.2f;
  system.main.startLifetime = FloatRange::Constant(0.5f);
  system.emission.bursts = {{0.0f, 8}};
  Step();
  ASSERT_EQ(system.ParticleCount(), 8);
  Step(25);
  // The cycle is over by now, but the particles outlive it: their 0.5 s lifetime runs from their
  // own birth.
  EXPECT_EQ(system.ParticleCount(), 8);
  Step(10);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndMayClear) {
  ParticleSystem& system = System();
  system.emission.rateOverTime = 60.0f;
  system.main.startLifetime = FloatRange::Constant(10.0f);
  Step(10);
  const int emitted = system.ParticleCount();
  // Ten frames at 60 a second should emit about ten; the lower bound leaves room for the first
  // frame and rounding.
  EXPECT_GE(emitted, 8);
  system.Stop();
  Step(10);
  EXPECT_EQ(system.ParticleCount(), emitted);
  // Stop without an argument ends emission but leaves existing particles to live out their 10 s,
  // so the system stays alive until Stop(true) removes them.
  EXPECT_TRUE(system.IsAlive());
  system.Stop(true);
  EXPECT_FALSE(system.IsAlive());
  system.Play();
  Step(10);
  EXPECT_GT(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingHappensUntilPlay) {
  ParticleSystem& system = System();
  system.main.playOnAwake = false;
  system.emission.bursts = {{0.0f, 3}};
  Step(5);
  EXPECT_EQ(system.ParticleCount(), 0);
  system.Play();
  // No Step in between: Play itself fires the burst set at time zero.
  EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, TheConeSendsParticlesAlongTheObjectsForwardWithinItsAngle) {
  ParticleSystem& system = System();
  system.GetTransform().SetRotation(Euler(0.0f, 90.0f, 0.0f));  // forward is +X
  system.shape.angle = 20.0f;
  system.main.playOnAwake = false;
  system.Emit(50);
  for (const auto& p : system.Particles()) {
    // The shape's angle is measured from the axis to the cone's side, not across the whole cone.
    // The extra 0.01 degree absorbs rounding.
    EXPECT_LE(Angle(p.velocity, axis::Right), 20.01f);
  }
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem& system = System();
  system.main.maxParticles = 5;
  system.Emit(20);
  EXPECT_EQ(system.ParticleCount(), 5);
}

}  // namespace
}  // namespace bp::test
