#pragma once
// Engine time, read by everyone: the time scale, the fixed physics step, scaled and real
// frame times. One process-wide state; the Engine resets it and the frame loop advances
// it. Game time ("Now") stretches with the time scale; real time does not.

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/engine/Clock.h"

namespace bp {

class Time {
 public:
  static constexpr float kDefaultFixedStep = 0.02f;
  // Longest game time one frame may advance, so that a hitch does not explode physics.
  static constexpr float kMaxDelta = 0.25f;

  static float Scale();
  static void SetScale(float scale);  // negative values are clamped to 0
  static float FixedStep();
  static void SetFixedStep(float seconds);  // clamped to at least 0.0001

  // A paused game: no game time passes (no fixed steps, Delta 0) whatever the scale, while
  // frames, real-time waits and real-time tweens go on. Apart from the scale, so that slow
  // motion ending during a pause does not end the pause.
  static bool Paused();
  static void SetPaused(bool paused);

  static float Delta();      // scaled frame time; inside a fixed step, the fixed step
  static float RealDelta();  // unscaled frame time
  static double Now();       // game seconds since the engine started
  static double RealNow();   // real seconds, from the clock
  static std::int64_t FrameCount();
  static std::chrono::system_clock::time_point UtcNow();
  static bool InFixedStep();

  static const Clock& GetClock();

 private:
  friend class Engine;
  friend class FrameLoop;
  static void Reset(std::shared_ptr<Clock> clock);
  static void BeginFrame(double realDelta);
  static void SetInFixedStep(bool inFixedStep);
};

}  // namespace bp
