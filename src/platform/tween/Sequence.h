#pragma once
// A Sequence plays tweens, intervals and callbacks on one timeline, as one tween: it has
// its own delay, loops, callbacks and target, and its children follow its clock.
//
// Building: Append places at the end of what is there, Join at the start of the last
// placed tween, Insert at a given time. A sequence is built before it first plays;
// changes after that are refused with an error. A child with infinite loops would never
// let the sequence end, so it is played once (with an error logged). A refused tween
// stays where it was, playing on its own.
//
// Callbacks run when play passes their time, in either direction (a yoyo's way back
// runs them again, in reverse order). Items at the same time run in the order placed.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace bp::tween {

class Sequence final : public TweenBase {
 public:
  Sequence() = default;

  // Each returns false (and logs why) when the item was refused.
  bool Append(std::shared_ptr<TweenBase> tween);
  bool Join(std::shared_ptr<TweenBase> tween);
  bool Insert(float atSeconds, std::shared_ptr<TweenBase> tween);
  bool AppendInterval(float seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(float atSeconds, std::function<void()> callback);

  float Duration() const override { return length_; }
  int KillTarget(TargetKey key, bool complete) override;

 protected:
  void Begin() override;
  void RenderCycle(std::int64_t cycle, float from, float to, bool entered) override;
  void RewindContent() override;

 private:
  struct Item {
    float at;
    std::shared_ptr<TweenBase> tween;  // or, when empty, a callback
    std::function<void()> callback;
  };

  bool CanChange(const char* what) const;
  bool Place(float at, std::shared_ptr<TweenBase> tween);
  void Render(Item& item, float from, float to, bool entered);

  std::vector<Item> items_;
  float length_ = 0.0f;
  float lastStart_ = 0.0f;
};

}  // namespace bp::tween
