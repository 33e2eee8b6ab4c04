#pragma once
// A polyline drawn as a flat ribbon that faces the camera (aim lines), or as a row of round
// dots along it (ball arcs). Points are in world space, or in the object's local space when
// useWorldSpace is off.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Gradient.h"

namespace bp {

class LineRenderer : public Component {
 public:
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin; surplus points are dropped.
  void SetPositionCount(int count);
  // Indices outside [0, PositionCount()) are ignored with a warning.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  const std::vector<Vec3>& Positions() const { return positions_; }
  // The points in world space, whatever the space they are kept in.
  std::vector<Vec3> WorldPositions() const;

  void SetColors(Color start, Color end) { colorGradient = Gradient(start, end); }

  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Gradient colorGradient;
  // Above 0: round dots this far apart (world units) instead of a ribbon, the width being
  // each dot's diameter; both the width and the colour follow the dot's place along the line.
  float dotSpacing = 0.0f;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace bp
