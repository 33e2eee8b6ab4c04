/*
 * Keeps a time-ordered queue of the object's past positions and turns it into a polyline with
 * ages. The per-frame step appends at the back and expires from the front, so the oldest point
 * comes first.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/engine/Time.h"

namespace bp {

void TrailRenderer::OnLateFrame() {
  const double now = Time::Now();
  while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
  // Expiry has already run, so a trail that stopped emitting still fades out.
  if (!emitting) return;
  const Vec3 here = GetTransform().Position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

void TrailRenderer::Polyline(std::vector<Vec3>& positions, std::vector<float>& ages) const {
  positions.clear();
  ages.clear();
  const double now = Time::Now();
  const float lifetime = time > 0.0f ? time : 1.0f;
  for (const Point& p : points_) {
    positions.push_back(p.position);
    ages.push_back(Clamp01(static_cast<float>(now - p.time) / lifetime));
  }
  if (emitting) {
    positions.push_back(GetTransform().Position());
    ages.push_back(0.0f);
  }
}

}  // namespace bp
