#pragma once
// TweenBase: the timeline every tween and sequence shares. A timeline is a delay, then
// `loops` cycles of `Duration()` seconds (restarting or yoyoing), then completion.
//
// Contract:
// - Start values are read when the delay has passed, at the first step that renders,
//   not when the tween is made; tweens queued one after another chain naturally.
// - Completion runs `onComplete` once and ends the tween; a kill ends it with no callback
//   (unless the kill asks to complete first).
// - A tween linked to a target (`link`) checks it before every render; once the target
//   is gone the tween ends silently and never touches it again.
// - Infinite loops never complete by themselves; completing one finishes its current cycle.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace bp::tween {

enum class LoopType { Restart, Yoyo };

// What a tween animates, for killing by target. Zero names nothing.
struct TargetKey {
  std::uint64_t value = 0;
  bool operator==(const TargetKey&) const = default;
  explicit operator bool() const { return value != 0; }
};

struct TweenSettings {
  float delay = 0.0f;  // seconds before the first cycle
  int loops = 1;       // cycles; -1 repeats forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;  // the usual default of tween libraries
  bool unscaledTime = false;  // runs on real time, unaffected by the time scale
  bool relative = false;      // the end value is an offset from the start value
  TargetKey target;
  std::function<bool()> link;      // false once the target is gone
  std::function<void()> onUpdate;  // after every render
  std::function<void()> onComplete;
};

class TweenBase {
 public:
  virtual ~TweenBase() = default;
  TweenBase(const TweenBase&) = delete;
  TweenBase& operator=(const TweenBase&) = delete;

  TweenSettings& Settings() { return settings_; }
  const TweenSettings& Settings() const { return settings_; }

  // One cycle's length in seconds.
  virtual float Duration() const = 0;
  // Delay plus every cycle; infinite for infinite loops.
  float FullDuration() const;

  // Moves along the timeline by `seconds` of this tween's time.
  void Advance(float seconds) { Goto(position_ + seconds); }
  // Moves to `position` (seconds from the start, delay included), rendering and running
  // callbacks on the way.
  void Goto(float position);
  // Jumps to the end and completes (see the contract for infinite loops).
  void Complete();
  void Kill() { killed_ = true; }
  // Kills this tween (and, in a sequence, its children) when it animates `key`; returns
  // how many were killed.
  virtual int KillTarget(TargetKey key, bool complete);
  // Back to the start values, as if not yet played; start values stay captured.
  void Rewind();

  bool IsKilled() const { return killed_; }
  bool IsCompleted() const { return completed_; }
  bool IsFinished() const { return killed_ || completed_; }
  bool HasStarted() const { return started_; }
  float Position() const { return position_; }
  bool IsNested() const { return nested_; }
  void MarkNested() { nested_ = true; }

 protected:
  TweenBase() = default;

  // Reads start values; called once, at the first render.
  virtual void Begin() {}
  // Shows cycle-local time `to` (seconds, already mirrored for a yoyo's way back), having
  // been at `from`; `entered` is true on the first render of this cycle.
  virtual void RenderCycle(std::int64_t cycle, float from, float to, bool entered) = 0;
  // Shows the start values again.
  virtual void RewindContent() {}

  float EasedProgress(float cycleTime) const;

 private:
  bool TargetAlive();
  void Walk(float from, float to);
  float CycleTime(std::int64_t cycle, float local) const;
  void Finish();

  TweenSettings settings_;
  float position_ = 0.0f;
  float rendered_ = 0.0f;  // local time (after the delay) last rendered
  std::int64_t renderedCycle_ = -1;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

}  // namespace bp::tween
