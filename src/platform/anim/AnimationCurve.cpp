/*
 * Interpolates values between keys with cubic Hermite segments. The constructor leaves the keys
 * sorted with one per time, and Evaluate relies on both.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace bp {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys of equal time in the order given, so the last one given wins below.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  std::vector<Keyframe> unique;
  for (const Keyframe& key : keys_) {
    if (!unique.empty() && unique.back().time == key.time) {
      unique.back() = key;
    } else {
      unique.push_back(key);
    }
  }
  keys_ = std::move(unique);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // From (0, 0) to (2, 10) the slope is 5, and with it at both ends the cubic becomes a straight
  // line: 5 at time 1.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Smooth(const std::vector<std::pair<float, float>>& p) {
  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // The end points keep a flat slope, so the curve eases in and out; an inner point takes the
    // slope between its neighbours.
    float slope = 0.0f;
    if (i > 0 && i + 1 < p.size()) {
      slope = (p[i + 1].second - p[i - 1].second) / (p[i + 1].first - p[i - 1].first);
    }
    keys.push_back({p[i].first, p[i].second, slope, slope});
  }
  return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Time now lies strictly between the first and last keys, so `next` has a key before it and is
  // never the end, and the span is above zero.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *std::prev(next);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite basis; tangents are slopes per second, so they scale by the span.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace bp
