/*
 * Evaluate clamps progress and sends each curve to a formula, with helpers shared by the curves of
 * one family. Out curves mirror their In curve through 1 - f(1 - t), and in-out curves join two
 * half-size pieces at t = 0.5. The helpers take their input as already clamped.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Math.h"

namespace bp::tween {
namespace {

// Sets how far the back curves overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Turns the scaled time inside the sine into radians. With t * 10 one wave lasts 0.3 of the
// progress; the in-out constant with t * 20 gives 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Repeated multiplication keeps the sign of a negative base for odd n, which OutBack needs for its
// cubed t - 1.
float Power(float t, int n) {
  float result = 1.0f;
  for (int i = 0; i < n; ++i) result *= t;
  return result;
}

// In, out and in-out of t^n.
float InPower(float t, int n) {
  return Power(t, n);
}
float OutPower(float t, int n) {
  return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
  // The factor 2^(n-1) makes the halves meet: for n = 2 and t = 0.5 both sides give 0.5.
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas that meet at 1, where t is 1/d, 2/d and 2.5/d. Their low points after the first
// are 0.75, 0.9375 and 0.984375, and the last one ends at 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    // Recentres t on the middle of this arc: 0.5 becomes about -0.045, giving 0.0156 + 0.75 =
    // 0.7656.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Elastic(Ease ease, float t) {
  // Returns the ends exactly, since the decaying wave has not quite reached zero there.
  if (t <= 0.0f || t >= 1.0f) return t;
  switch (ease) {
    case Ease::InElastic:
      return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    // Stands for InOutElastic, as Evaluate passes only the three elastic values; the other family
    // helpers use default the same way.
    default:
      return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) *
                          std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                            2.0f
                      : std::exp2(-20.0f * t + 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticInOut) / 2.0f +
                            1.0f;
  }
}

float Expo(Ease ease, float t) {
  // Without this InExpo would start at 2^-10, about 0.001, instead of 0.
  if (t <= 0.0f || t >= 1.0f) return t;
  switch (ease) {
    case Ease::InExpo:
      return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    default:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
  }
}

float Back(Ease ease, float t) {
  switch (ease) {
    case Ease::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1.0f + (kBack + 1.0f) * Power(t - 1.0f, 3) + kBack * Power(t - 1.0f, 2);
    default:
      return t < 0.5f ? (Power(2.0f * t, 2) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                      : (Power(2.0f * t - 2.0f, 2) *
                             ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) +
                         2.0f) /
                            2.0f;
  }
}

float Circ(Ease ease, float t) {
  switch (ease) {
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - Power(t - 1.0f, 2));
    default:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - Power(2.0f * t, 2))) / 2.0f
                      : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
  }
}

}  // namespace

float Evaluate(Ease ease, float progress) {
  // Besides holding the end values, this keeps the square roots in Circ from getting negative
  // arguments.
  const float t = std::clamp(progress, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return Expo(ease, t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
      return Circ(ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return Back(ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t);
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half holds a whole bounce at double speed and half height: t = 0.25 gives (1 -
      // 0.7656) / 2, about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enumerators, which is then treated as linear.
  return t;
}

std::string_view ToString(Ease ease) {
  // Indexed by the enum's value, so the names must keep the order of the enumerators and the array
  // size must grow with them.
  static constexpr std::array<std::string_view, 31> kNames = {
      "Linear",     "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
      "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
      "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
      "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
      "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
      "InOutBounce"};
  const auto index = static_cast<std::size_t>(ease);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace bp::tween
