#pragma once
// A value over time: keyframes with in and out tangents, evaluated as a cubic Hermite
// curve between neighbouring keys and held flat before the first and after the last.

#include <utility>
#include <vector>

namespace bp {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; two keys at one time keep the later.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Through (time, value) points with smooth (Catmull-Rom) tangents, flat at the ends.
  static AnimationCurve Smooth(const std::vector<std::pair<float, float>>& points);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace bp
