/*
 * Advances a list of particles frame by frame: the live ones move and expire, then new ones come
 * from the steady rate and from bursts the cycle has passed. Both sources, like a direct Emit
 * call, go through Spawn, which samples the start settings once per particle, so later changes to
 * those reach new particles only. Size and colour are not stored per step but worked out from age
 * on request.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Primitives.h"

namespace bp {
namespace {

constexpr float kGravity = 9.81f;

// Particles are looks only: they draw from the cosmetic stream, so that a change of effect
// never changes seeded play.
RandomDraws Draws() {
  return Random::Cosmetic();
}

// Picks points in a cube and keeps those inside the unit ball, since normalising the corners too
// would favour the diagonals. Points near the centre are refused because dividing by their length
// is unstable.
Vec3 RandomDirection() {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const Vec3 p{Draws().Range(-1.0f, 1.0f), Draws().Range(-1.0f, 1.0f),
                 Draws().Range(-1.0f, 1.0f)};
    const float length = glm::length(p);
    if (length > 0.01f && length <= 1.0f) return p / length;
  }
  return axis::Up;
}

MeshPtr ParticleMesh() {
  static const MeshPtr mesh = MakeSphere(6, 4);
  return mesh;
}

}  // namespace

float FloatRange::Sample() const {
  // A constant range uses up no random draw, and swapped bounds are put in order.
  return min == max ? min : Draws().Range(std::min(min, max), std::max(min, max));
}

ParticleSystem::ParticleSystem() : mesh(ParticleMesh()) {}

void ParticleSystem::OnStart() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnFrame() {
  Simulate(Time::Delta());
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0.0f;
  rateDebt_ = 0.0f;
  EmitFromCycle(-1.0f, 0.0f);  // bursts at time 0 fire on Play
}

void ParticleSystem::Stop(bool clearParticles) {
  playing_ = false;
  if (clearParticles) Clear();
}

// Requests beyond maxParticles are dropped, not queued.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < main.maxParticles; ++i) {
    particles_.push_back(Spawn());
  }
}

ParticleSystem::Particle ParticleSystem::Spawn() const {
  Vec3 direction = RandomDirection();
  if (shape.shape == EmitterShape::Cone) {
    // The square root spreads directions evenly over the cone instead of crowding its axis: at 25
    // degrees, a draw of 0.25 tilts by 12.5.
    const float tilt = std::sqrt(Draws().Value()) * shape.angle;
    direction = AngleAxis(Draws().Range(0.0f, 360.0f), axis::Forward) *
                AngleAxis(tilt, axis::Right) * axis::Forward;
  }
  Vec3 position = RandomDirection() * (shape.radius * Draws().Value());
  if (main.worldSpace) {
    const Transform& t = GetTransform();
    direction = t.Rotation() * direction;
    position = t.Position() + t.Rotation() * position;
  }
  return {position,
          direction * main.startSpeed.Sample(),
          0.0f,
          std::max(main.startLifetime.Sample(), 0.01f),
          main.startSize.Sample(),
          main.startColor};
}

void ParticleSystem::EmitFromCycle(float from, float to) {
  for (const ParticleBurst& burst : emission.bursts) {
    // Open at the start and closed at the end, so a burst on the border of two steps fires once.
    if (burst.time > from && burst.time <= to) Emit(burst.count);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  const Vec3 gravity = Vec3{0.0f, -kGravity * main.gravityModifier, 0.0f} * seconds;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity;
    p.position += p.velocity * seconds;
  }
  // Expired particles go before emission, freeing room under the cap.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  // Carries the fraction over: 10 per second at 0.05 s adds 0.5, so every second step emits one.
  rateDebt_ += emission.rateOverTime * seconds;
  const int fromRate = static_cast<int>(rateDebt_);
  rateDebt_ -= static_cast<float>(fromRate);
  Emit(fromRate);

  // A looping cycle of zero length would never use up the remaining time below.
  const float duration = std::max(main.duration, 0.01f);
  float remaining = seconds;
  while (playing_ && remaining > 0.0f) {
    const float step = std::min(remaining, duration - cycleTime_);
    EmitFromCycle(cycleTime_, cycleTime_ + step);
    cycleTime_ += step;
    remaining -= step;
    if (cycleTime_ >= duration) {
      if (!main.looping) {
        playing_ = false;
      } else {
        cycleTime_ = 0.0f;
        EmitFromCycle(-1.0f, 0.0f);
      }
    }
  }
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return main.worldSpace ? particle.position : GetTransform().TransformPoint(particle.position);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  const Color over = colorOverLifetime.Evaluate(particle.age / particle.lifetime);
  return {particle.color.r * over.r, particle.color.g * over.g, particle.color.b * over.b,
          particle.color.a * over.a};
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  return particle.size * bp::Lerp(1.0f, endSizeFactor, particle.age / particle.lifetime);
}

}  // namespace bp
