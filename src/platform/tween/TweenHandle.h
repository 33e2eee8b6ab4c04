#pragma once
// Handles to tweens and sequences: weak, so a handle outliving its tween is harmless
// (every call on it does nothing). The setters chain:
//
//   tweens.To(getter, setter, 1.0f, 0.5f).SetEase(Ease::OutExpo).SetDelay(1).OnComplete(done);

#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace bp::tween {

// The key of an engine object, for killing the tweens on it.
inline TargetKey KeyOf(ObjectId id) {
  return TargetKey{(std::uint64_t{id.index} << 32) | id.generation};
}

template <typename Derived, typename T>
class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(std::weak_ptr<T> tween) : tween_(std::move(tween)) {}

  Derived& SetEase(Ease ease) {
    return Set([&](TweenSettings& s) { s.ease = ease; });
  }
  Derived& SetDelay(float seconds) {
    return Set([&](TweenSettings& s) { s.delay = seconds; });
  }
  // `count` cycles in all; -1 loops forever.
  Derived& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Set([&](TweenSettings& s) {
      s.loops = count;
      s.loopType = type;
    });
  }
  Derived& SetUnscaledTime(bool unscaled = true) {
    return Set([&](TweenSettings& s) { s.unscaledTime = unscaled; });
  }
  Derived& SetRelative(bool relative = true) {
    return Set([&](TweenSettings& s) { s.relative = relative; });
  }
  Derived& SetTarget(TargetKey key) {
    return Set([&](TweenSettings& s) { s.target = key; });
  }
  // Ends the tween silently once `alive` reads false.
  Derived& LinkTo(std::function<bool()> alive) {
    return Set([&](TweenSettings& s) { s.link = std::move(alive); });
  }
  // Both of the above for an engine object: its key, and a stop when it is destroyed.
  template <typename O>
  Derived& BindTo(const Ref<O>& object) {
    if (O* live = object.Get()) SetTarget(KeyOf(live->Id()));
    return LinkTo([object] { return static_cast<bool>(object); });
  }
  Derived& OnUpdate(std::function<void()> callback) {
    return Set([&](TweenSettings& s) { s.onUpdate = std::move(callback); });
  }
  Derived& OnComplete(std::function<void()> callback) {
    return Set([&](TweenSettings& s) { s.onComplete = std::move(callback); });
  }

  // Ends it; with `complete`, jumps to the end and runs the completion first.
  void Kill(bool complete = false) {
    if (auto tween = tween_.lock()) {
      if (complete) tween->Complete();
      tween->Kill();
    }
  }
  void Complete() {
    if (auto tween = tween_.lock()) tween->Complete();
  }
  // Still playing or waiting for its delay.
  bool IsActive() const {
    auto tween = tween_.lock();
    return tween && !tween->IsFinished();
  }

 protected:
  std::shared_ptr<T> Lock() const { return tween_.lock(); }

 private:
  template <typename F>
  Derived& Set(F&& change) {
    if (auto tween = tween_.lock()) change(tween->Settings());
    return static_cast<Derived&>(*this);
  }

  std::weak_ptr<T> tween_;
};

class TweenHandle : public HandleBase<TweenHandle, TweenBase> {
 public:
  using HandleBase::HandleBase;

 private:
  friend class SequenceHandle;
  using HandleBase::Lock;
};

class SequenceHandle : public HandleBase<SequenceHandle, Sequence> {
 public:
  using HandleBase::HandleBase;

  SequenceHandle& Append(const TweenHandle& tween) { return Add(&Sequence::Append, tween); }
  SequenceHandle& Join(const TweenHandle& tween) { return Add(&Sequence::Join, tween); }
  SequenceHandle& Insert(float atSeconds, const TweenHandle& tween) {
    if (auto sequence = Lock()) sequence->Insert(atSeconds, tween.Lock());
    return *this;
  }
  SequenceHandle& Append(const SequenceHandle& nested) {
    return AddNested(&Sequence::Append, nested);
  }
  SequenceHandle& Join(const SequenceHandle& nested) { return AddNested(&Sequence::Join, nested); }
  SequenceHandle& AppendInterval(float seconds) {
    if (auto sequence = Lock()) sequence->AppendInterval(seconds);
    return *this;
  }
  SequenceHandle& AppendCallback(std::function<void()> callback) {
    if (auto sequence = Lock()) sequence->AppendCallback(std::move(callback));
    return *this;
  }
  SequenceHandle& InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto sequence = Lock()) sequence->InsertCallback(atSeconds, std::move(callback));
    return *this;
  }

 private:
  using Adder = bool (Sequence::*)(std::shared_ptr<TweenBase>);
  SequenceHandle& Add(Adder add, const TweenHandle& tween) {
    if (auto sequence = Lock()) ((*sequence).*add)(tween.Lock());
    return *this;
  }
  SequenceHandle& AddNested(Adder add, const SequenceHandle& nested) {
    if (auto sequence = Lock()) ((*sequence).*add)(nested.Lock());
    return *this;
  }
};

}  // namespace bp::tween
