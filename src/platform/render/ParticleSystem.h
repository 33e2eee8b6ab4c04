#pragma once
// Small bursts and streams of low-poly particles (hits, sparks, confetti, dust). Each
// particle is a tiny mesh drawn by instancing, so a thousand cost one draw call.
//
// Playback: Play() starts a cycle of `duration` seconds (game time); bursts fire when the
// cycle passes their time; a looping system starts the next cycle at once. Stop() ends
// the emission and lets live particles finish (or clears them). With playOnAwake the
// system plays when it starts.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace bp {

// A value drawn uniformly from [min, max] for each particle; min == max is a constant.
struct FloatRange {
  float min = 1.0f;
  float max = 1.0f;

  static FloatRange Constant(float value) { return {value, value}; }
  float Sample() const;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

enum class EmitterShape {
  Cone,    // along the object's +Z, spread up to `angle` degrees
  Sphere,  // every direction
};

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;  // in world space, or local when simulating locally
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };

  struct MainModule {
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime = FloatRange::Constant(1.0f);
    FloatRange startSpeed = FloatRange::Constant(3.0f);
    FloatRange startSize = FloatRange::Constant(0.15f);
    Color startColor = Color::White();
    float gravityModifier = 0.0f;  // times 9.81 m/s² downwards
    int maxParticles = 500;
    bool worldSpace = true;
  };

  struct EmissionModule {
    float rateOverTime = 10.0f;  // particles per second while playing
    std::vector<ParticleBurst> bursts;
  };

  struct ShapeModule {
    EmitterShape shape = EmitterShape::Cone;
    float angle = 25.0f;
    float radius = 0.1f;  // spawn points lie within this distance of the object
  };

  ParticleSystem();

  void OnStart() override;
  void OnFrame() override;

  void Play();
  void Stop(bool clearParticles = false);
  void Clear() { particles_.clear(); }
  // Emits at once, playing or not.
  void Emit(int count);
  // Advances the simulation by `seconds` of game time.
  void Simulate(float seconds);

  bool IsPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // A particle's place and colour now, in world space.
  Vec3 WorldPosition(const Particle& particle) const;
  Color CurrentColor(const Particle& particle) const;
  float CurrentSize(const Particle& particle) const;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  Gradient colorOverLifetime{Color::White(), Color::White().WithAlpha(0.0f)};
  float endSizeFactor = 0.3f;  // size at the end of life, as a fraction of the start size
  MeshPtr mesh;                // a low-poly sphere unless set
  ShaderKind shader = ShaderKind::Lit;

 private:
  void EmitFromCycle(float from, float to);
  Particle Spawn() const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float rateDebt_ = 0.0f;
};

}  // namespace bp
