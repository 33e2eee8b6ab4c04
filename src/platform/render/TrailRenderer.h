#pragma once
// A ribbon left behind a moving object (bullets, balls). A point is recorded each late
// frame once the object has moved minVertexDistance from the last one; points fade out
// over `time` seconds of game time. The newest end always sits at the object.

#include <deque>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Gradient.h"

namespace bp {

class TrailRenderer : public Component {
 public:
  struct Point {
    Vec3 position;
    double time;  // game time it was recorded
  };

  void OnLateFrame() override;
  // Forgets every point (after a teleport, or when reusing the object).
  void Clear() { points_.clear(); }

  const std::deque<Point>& Points() const { return points_; }
  // Oldest first, ending at the object; with each point's age as a fraction of `time`.
  void Polyline(std::vector<Vec3>& positions, std::vector<float>& ages) const;

  float time = 0.4f;
  float startWidth = 0.15f;  // at the object
  float endWidth = 0.0f;     // at the oldest point
  float minVertexDistance = 0.1f;
  bool emitting = true;
  Gradient colorGradient{Color::White(), Color::White().WithAlpha(0.0f)};

 private:
  std::deque<Point> points_;
};

}  // namespace bp
