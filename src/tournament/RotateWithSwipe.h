#pragma once
// Turns an object with the finger: a vertical drag pitches it about its own right axis, a
// horizontal one yaws it about the world's up, smoothed, and held within view ranges when
// asked. Drags that start on the screens' widgets leave it alone.

#include "mechanics/SwipeTurn.h"
#include "platform/engine/Component.h"

struct AngleRange {
  float min = -180.0f;
  float max = 180.0f;
};

class RotateWithSwipe final : public bp::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  // The stored aiming sensitivity, taken when created.
  float Sensitivity = 0.0f;
  float InterpolationSpeed = 20.0f;
  float sensitivityMultiplier = 1.0f;
  float DPI = 0.0f;
  bool clampX = false;
  bool clampY = false;
  AngleRange viewRangeX;
  AngleRange viewRangeY;

  // Degrees turned a frame at most.
  static constexpr float kMaxTurn = 20.0f;

 private:
  void Turn();

  SwipeTurn swipe;
  bp::Vec2 rotationVector{0.0f};
};
