/*
 * Moves a timeline by absolute position: Advance and Complete go through Goto, which clamps the
 * position, waits out the delay, runs Begin once and lets Walk call RenderCycle for each cycle
 * crossed. position_ includes the delay, while rendered_ and renderedCycle_ remember where the
 * last render stopped with the delay taken off. Begin, a render or a callback may kill the tween,
 * so killed_ is tested again before going on.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bp::tween {

float TweenBase::FullDuration() const {
  if (settings_.loops < 0) return std::numeric_limits<float>::infinity();
  // A loop count of 0 plays as 1: delay 0.5 and cycles of 2 seconds give 2.5 for 0 loops and 6.5
  // for 3.
  return settings_.delay + Duration() * static_cast<float>(std::max(1, settings_.loops));
}

float TweenBase::EasedProgress(float cycleTime) const {
  const float duration = Duration();
  return Evaluate(settings_.ease, duration > 0.0f ? cycleTime / duration : 1.0f);
}

bool TweenBase::TargetAlive() {
  if (settings_.link && !settings_.link()) killed_ = true;
  return !killed_;
}

void TweenBase::Goto(float position) {
  if (killed_) return;
  const float full = FullDuration();
  position_ = std::clamp(position, 0.0f, full);
  if (!started_ && position_ < settings_.delay) return;
  if (!TargetAlive()) return;
  if (!started_) {
    started_ = true;
    Begin();
    if (!TargetAlive()) return;
  }
  Walk(rendered_, position_ - settings_.delay);
  if (killed_) return;
  if (settings_.onUpdate) settings_.onUpdate();
  if (position_ >= full) {
    Finish();
  } else {
    completed_ = false;
  }
}

void TweenBase::Complete() {
  if (IsFinished()) return;
  if (settings_.loops >= 0) {
    Goto(FullDuration());
    return;
  }
  const float duration = Duration();
  const float local = std::max(0.0f, position_ - settings_.delay);
  const float cycleEnd = duration > 0.0f ? (std::floor(local / duration) + 1.0f) * duration : 0.0f;
  Goto(settings_.delay + cycleEnd);
  // Goto finishes a tween only at FullDuration, which is infinite here, so completion has to be
  // run by hand.
  Finish();
}

int TweenBase::KillTarget(TargetKey key, bool complete) {
  // Tweens without a target hold the zero key, so a zero key must be refused before comparing.
  if (!key || settings_.target != key || IsFinished()) return 0;
  if (complete) Complete();
  Kill();
  return 1;
}

void TweenBase::Rewind() {
  // Only once per play-through: a child waiting for its turn must not keep overwriting
  // what the children before it set.
  if (!started_ || renderedCycle_ < 0) return;
  RewindContent();
  // started_ stays true, so a replay skips Begin and reuses the captured start values.
  position_ = 0.0f;
  rendered_ = 0.0f;
  renderedCycle_ = -1;
  completed_ = false;
}

void TweenBase::Finish() {
  if (completed_ || killed_) return;
  // Set before the callback, so a Complete call made inside it returns at once.
  completed_ = true;
  if (settings_.onComplete) settings_.onComplete();
}

float TweenBase::CycleTime(std::int64_t cycle, float local) const {
  const bool mirrored = settings_.loopType == LoopType::Yoyo && cycle % 2 == 1;
  return mirrored ? Duration() - local : local;
}

// Renders every cycle between `from` and `to` (local times) in the direction of travel,
// so that sequences see each cycle they pass through.
void TweenBase::Walk(float from, float to) {
  const float duration = Duration();
  if (duration <= 0.0f) {
    RenderCycle(0, 0.0f, 0.0f, renderedCycle_ != 0);
    renderedCycle_ = 0;
    rendered_ = to;
    return;
  }
  const std::int64_t lastCycle = settings_.loops < 0 ? std::numeric_limits<std::int64_t>::max()
                                                     : std::max(1, settings_.loops) - 1;
  auto cycleAt = [&](float local) {
    // The cap keeps the very end inside the last cycle: 3 loops of 2 seconds at local time 6 give
    // cycle 2, not 3.
    return std::min(lastCycle, static_cast<std::int64_t>(std::floor(local / duration)));
  };
  const std::int64_t first = renderedCycle_ < 0 ? cycleAt(from) : renderedCycle_;
  const std::int64_t last = cycleAt(to);
  const std::int64_t step = last >= first ? 1 : -1;
  for (std::int64_t cycle = first;; cycle += step) {
    const float cycleStart = static_cast<float>(cycle) * duration;
    const bool entered = cycle != renderedCycle_;
    // Going from 1.5 to 4.5 with cycles of 2 seconds renders 1.5 to 2, then 0 to 2, then 0 to 0.5.
    const float a = entered ? (step > 0 ? 0.0f : duration) : from - cycleStart;
    const float b = cycle == last ? to - cycleStart : (step > 0 ? duration : 0.0f);
    RenderCycle(cycle, CycleTime(cycle, a), CycleTime(cycle, b), entered);
    renderedCycle_ = cycle;
    if (cycle == last || killed_) break;
  }
  rendered_ = to;
}

}  // namespace bp::tween
