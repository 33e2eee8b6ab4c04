/*
 * Keeps a list of timed items, each a child tween or a callback, and drives them from one clock.
 * Building calls add items and stretch length_, which is also the duration. Begin sorts the items,
 * and RenderCycle then hands each from-to span to them, backwards when time runs backwards.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace bp::tween {

bool Sequence::CanChange(const char* what) const {
  if (HasStarted()) {
    Log::Error("Sequence: cannot {} once the sequence has started playing", what);
    return false;
  }
  return true;
}

bool Sequence::Place(float at, std::shared_ptr<TweenBase> tween) {
  if (!CanChange("add a tween")) return false;
  if (!tween || tween->IsNested() || tween->HasStarted() || tween.get() == this) {
    Log::Error("Sequence: a tween can join one sequence only, before it has started");
    return false;
  }
  if (tween->Settings().loops < 0) {
    Log::Error("Sequence: a child cannot loop forever; it plays once");
    tween->Settings().loops = 1;
  }
  tween->MarkNested();
  at = std::max(0.0f, at);
  lastStart_ = at;
  // Comes after the loop count is corrected, so an endless child counts as one play. A 2 s tween
  // placed at 3 s makes the length at least 5.
  length_ = std::max(length_, at + tween->FullDuration());
  items_.push_back({at, std::move(tween), {}});
  return true;
}

bool Sequence::Append(std::shared_ptr<TweenBase> tween) {
  return Place(length_, std::move(tween));
}

bool Sequence::Join(std::shared_ptr<TweenBase> tween) {
  return Place(lastStart_, std::move(tween));
}

bool Sequence::Insert(float atSeconds, std::shared_ptr<TweenBase> tween) {
  return Place(atSeconds, std::move(tween));
}

bool Sequence::AppendInterval(float seconds) {
  if (!CanChange("add an interval")) return false;
  // lastStart_ stays as it is, so a Join after an interval still starts with the last placed
  // tween.
  length_ += std::max(0.0f, seconds);
  return true;
}

bool Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(length_, std::move(callback));
}

bool Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (!CanChange("add a callback")) return false;
  atSeconds = std::max(0.0f, atSeconds);
  length_ = std::max(length_, atSeconds);
  items_.push_back({atSeconds, nullptr, std::move(callback)});
  return true;
}

int Sequence::KillTarget(TargetKey key, bool complete) {
  if (IsFinished()) return 0;
  // When the sequence itself matches, it counts as one and its children are not asked.
  if (TweenBase::KillTarget(key, complete) > 0) return 1;
  int killed = 0;
  for (auto& item : items_) {
    if (item.tween) killed += item.tween->KillTarget(key, complete);
  }
  return killed;
}

void Sequence::Begin() {
  // The sort must be stable to keep items with equal times in the order they were placed.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.at < b.at; });
}

void Sequence::RenderCycle(std::int64_t cycle, float from, float to, bool entered) {
  // A restarting loop begins again from the start values.
  if (entered && cycle > 0 && Settings().loopType == LoopType::Restart) RewindContent();
  if (to >= from) {
    for (auto& item : items_) Render(item, from, to, entered);
  } else {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) Render(*it, from, to, entered);
  }
}

void Sequence::Render(Item& item, float from, float to, bool entered) {
  // Checked for each item, because a callback earlier in the same span may have killed the
  // sequence.
  if (IsKilled()) return;
  if (!item.tween) {
    const bool forward = to >= from;
    // The span excludes its start, so a callback at 1.0 runs in 0.5 to 1.0 but not again in 1.0 to
    // 1.5. The entered flag lets one at the very start of a cycle run.
    const bool passed = forward ? (item.at > from || (entered && item.at == from)) && item.at <= to
                                : item.at < from && item.at >= to;
    if (passed && item.callback) item.callback();
    return;
  }
  TweenBase& tween = *item.tween;
  if (tween.IsKilled()) return;
  const float local = to - item.at;
  // Finished children are left alone rather than set to their end again every frame.
  if (tween.IsCompleted() && local >= tween.FullDuration()) return;
  if (local < 0.0f) {
    tween.Rewind();
  } else {
    tween.Goto(local);
  }
}

void Sequence::RewindContent() {
  // Goes backwards so that, where several children drive one value, the earliest child's start
  // value is written last and stays.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->tween) it->tween->Rewind();
  }
}

}  // namespace bp::tween
