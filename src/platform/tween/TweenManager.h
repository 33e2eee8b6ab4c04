#pragma once
// TweenManager: owns every running tween and advances them once per frame with the
// frame's scaled and real time (a tween on unscaled time takes the real one).
//
// Tweens made during a tick (in a callback, say) start at the next tick. Kills during a
// tick take effect at once (the tween is not rendered again) and the tween is dropped at
// the end of the tick. Tweens placed in a sequence belong to the sequence from then on.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTween.h"

namespace bp::tween {

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Tweens a value from what `get` reads when the tween starts to `end`.
  template <typename V>
  TweenHandle To(std::function<V()> get, std::function<void(const V&)> set, V end,
                 float durationSeconds) {
    auto tween =
        std::make_shared<ValueTween<V>>(std::move(get), std::move(set), end, durationSeconds);
    Add(tween);
    return TweenHandle(tween);
  }
  SequenceHandle CreateSequence();

  void Tick(float scaledSeconds, float realSeconds);

  // Ends the tweens and sequences on `key` (and the children on it inside sequences),
  // completing them first when asked; returns how many were ended.
  int Kill(TargetKey key, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(TargetKey key) const;
  // Tweens and sequences playing or waiting, children not counted.
  std::size_t ActiveCount() const;

 private:
  void Add(std::shared_ptr<TweenBase> tween);
  static void AdvanceOrKill(TweenBase& tween, float seconds);
  template <typename F>
  int EachLive(F&& call);

  std::vector<std::shared_ptr<TweenBase>> active_;
  std::vector<std::shared_ptr<TweenBase>> incoming_;
  bool ticking_ = false;
};

}  // namespace bp::tween
