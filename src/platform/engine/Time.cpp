/*
 * Keeps one process-wide time state, created on first use, that the static accessors read and
 * change. Each BeginFrame turns the measured real time into the frame's real and game deltas, adds
 * the game delta to the running total and counts the frame. Scale and pause take effect at the
 * next BeginFrame, since the delta is computed there and stored.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace bp {
namespace {

struct TimeState {
  std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  float scale = 1.0f;
  float fixedStep = Time::kDefaultFixedStep;
  float delta = 0.0f;
  float realDelta = 0.0f;
  double now = 0.0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
  bool paused = false;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::Scale() {
  return State().scale;
}
void Time::SetScale(float scale) {
  State().scale = std::max(0.0f, scale);
}
bool Time::Paused() {
  return State().paused;
}
void Time::SetPaused(bool paused) {
  State().paused = paused;
}
float Time::FixedStep() {
  return State().fixedStep;
}
void Time::SetFixedStep(float seconds) {
  State().fixedStep = std::max(0.0001f, seconds);
}
float Time::Delta() {
  return State().inFixedStep ? State().fixedStep : State().delta;
}
float Time::RealDelta() {
  return State().realDelta;
}
double Time::Now() {
  return State().now;
}
double Time::RealNow() {
  return State().clock->RealSeconds();
}
std::int64_t Time::FrameCount() {
  return State().frameCount;
}
std::chrono::system_clock::time_point Time::UtcNow() {
  return State().clock->UtcNow();
}
bool Time::InFixedStep() {
  return State().inFixedStep;
}
const Clock& Time::GetClock() {
  return *State().clock;
}

void Time::Reset(std::shared_ptr<Clock> clock) {
  // Scale, pause, step and counters all return to their defaults; a null clock leaves the fresh
  // system clock in place.
  State() = TimeState{};
  if (clock) State().clock = std::move(clock);
}

void Time::BeginFrame(double realDelta) {
  TimeState& s = State();
  s.realDelta = static_cast<float>(std::max(0.0, realDelta));
  // The cap comes before the scale: a 0.4 s frame at scale 0.5 advances 0.25 * 0.5 = 0.125 s,
  // while realDelta stays 0.4.
  s.delta = s.paused ? 0.0f : std::min(s.realDelta, kMaxDelta) * s.scale;
  s.now += s.delta;
  ++s.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep) {
  State().inFixedStep = inFixedStep;
}

}  // namespace bp
