#pragma once
// A tween of one plain value (float, Vec2/3/4 for positions, scales and colours, Quat for
// rotations) through a getter and a setter. The getter is read once, when the tween
// starts; the setter is called at every render.

#include <functional>

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace bp::tween {

// How a value type blends and offsets. Rotations take the shortest way; eases that
// overshoot (back, elastic) are held inside the two rotations.
template <typename V>
struct ValueTraits {
  static V Interpolate(const V& a, const V& b, float t) { return a + (b - a) * t; }
  static V Offset(const V& start, const V& offset) { return start + offset; }
};
template <>
struct ValueTraits<Quat> {
  static Quat Interpolate(const Quat& a, const Quat& b, float t) { return Slerp(a, b, t); }
  static Quat Offset(const Quat& start, const Quat& offset) { return start * offset; }
};

template <typename V>
class ValueTween final : public TweenBase {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;

  ValueTween(Getter get, Setter set, V end, float duration)
      : get_(std::move(get)),
        set_(std::move(set)),
        endParameter_(end),
        end_(end),
        duration_(duration > 0.0f ? duration : 0.0f) {}

  float Duration() const override { return duration_; }

 protected:
  void Begin() override {
    start_ = get_();
    end_ = Settings().relative ? ValueTraits<V>::Offset(start_, endParameter_) : endParameter_;
  }
  void RenderCycle(std::int64_t, float, float to, bool) override {
    set_(ValueTraits<V>::Interpolate(start_, end_, EasedProgress(to)));
  }
  void RewindContent() override { set_(start_); }

 private:
  Getter get_;
  Setter set_;
  V endParameter_;
  V start_{};
  V end_;
  float duration_;
};

}  // namespace bp::tween
