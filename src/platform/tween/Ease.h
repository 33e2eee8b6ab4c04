#pragma once
// Easing curves: each maps progress in [0, 1] to eased progress, 0 at 0 and 1 at 1.
// Back and elastic overshoot in between; bounce stays inside [0, 1].

#include <string_view>

namespace bp::tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Progress outside [0, 1] is clamped first.
float Evaluate(Ease ease, float progress);

std::string_view ToString(Ease ease);

}  // namespace bp::tween
