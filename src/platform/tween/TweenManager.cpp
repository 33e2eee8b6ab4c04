/*
 * Keeps the top-level tweens in two lists: active_ is what Tick walks, and incoming_ takes
 * whatever is added while ticking_ is set, so the walked list does not grow under the loop.
 * Finished and nested tweens stay in active_ until the sweep at the end of Tick, which is why the
 * queries and kills filter with IsLive and look at both lists.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"

namespace bp::tween {
namespace {

// Top-level and still playing: what the manager advances.
bool IsLive(const TweenBase& tween) {
  return !tween.IsFinished() && !tween.IsNested();
}

}  // namespace

SequenceHandle TweenManager::CreateSequence() {
  auto sequence = std::make_shared<Sequence>();
  Add(sequence);
  return SequenceHandle(sequence);
}

void TweenManager::Add(std::shared_ptr<TweenBase> tween) {
  (ticking_ ? incoming_ : active_).push_back(std::move(tween));
}

// A callback that throws ends its own tween, never the frame.
void TweenManager::AdvanceOrKill(TweenBase& tween, float seconds) {
  try {
    tween.Advance(seconds);
  } catch (const std::exception& e) {
    Log::Error("Tween: a callback threw, the tween is killed: {}", e.what());
    tween.Kill();
  }
}

void TweenManager::Tick(float scaledSeconds, float realSeconds) {
  ticking_ = true;
  // By index: a callback may kill others, which only marks them.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    // The copied pointer keeps the tween alive for the whole call, whatever its callbacks release.
    const auto tween = active_[i];
    if (IsLive(*tween))
      AdvanceOrKill(*tween, tween->Settings().unscaledTime ? realSeconds : scaledSeconds);
  }
  ticking_ = false;
  // Sweeping before the merge means new tweens are not tested here; one that is already finished
  // or nested is skipped and dropped by the next tick.
  std::erase_if(active_, [](const auto& t) { return !IsLive(*t); });
  active_.insert(active_.end(), incoming_.begin(), incoming_.end());
  incoming_.clear();
}

template <typename F>
int TweenManager::EachLive(F&& call) {
  int count = 0;
  // Copies: completing a tween runs callbacks that may add tweens.
  std::vector<std::shared_ptr<TweenBase>> all = active_;
  all.insert(all.end(), incoming_.begin(), incoming_.end());
  for (const auto& tween : all) {
    // Tested at each step, since completing an earlier tween may have finished this one, which
    // must not be counted again.
    if (IsLive(*tween)) count += call(*tween);
  }
  return count;
}

int TweenManager::Kill(TargetKey key, bool complete) {
  return EachLive([&](TweenBase& tween) { return tween.KillTarget(key, complete); });
}

int TweenManager::KillAll(bool complete) {
  return EachLive([&](TweenBase& tween) {
    if (complete) tween.Complete();
    tween.Kill();
    // A sequence counts as one, whatever it contains.
    return 1;
  });
}

bool TweenManager::IsTweening(TargetKey key) const {
  // Without this a zero key would match each live tween that has no target.
  if (!key) return false;
  auto on = [key](const auto& t) { return IsLive(*t) && t->Settings().target == key; };
  return std::any_of(active_.begin(), active_.end(), on) ||
         std::any_of(incoming_.begin(), incoming_.end(), on);
}

std::size_t TweenManager::ActiveCount() const {
  auto live = [](const auto& t) { return IsLive(*t); };
  return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), live) +
                                  std::count_if(incoming_.begin(), incoming_.end(), live));
}

}  // namespace bp::tween
