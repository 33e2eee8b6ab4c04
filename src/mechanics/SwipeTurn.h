#pragma once
// A finger's drag turned into a turn of the aim, shared by everything steered by a swipe:
// the drag is measured in inches (so every screen feels alike), smoothed, scaled by the
// aiming sensitivity and capped per frame. x pitches (a vertical drag), y yaws.

#include "platform/math/Math.h"

// How a drag feels: the screen's dots per inch, the aiming sensitivity, the smoothing rate
// (per second), a factor of the caller's own and the largest turn a frame, in degrees.
struct SwipeFeel {
  float dpi = 100.0f;
  float sensitivity = 3.0f;
  float interpolationSpeed = 20.0f;
  float multiplier = 1.0f;
  float maxTurn = 20.0f;
};

class SwipeTurn {
 public:
  // A press or a release at `pointer`; a release also forgets the drag's speed.
  void Begin(bp::Vec2 pointer) { prevPosition_ = pointer; }
  void End(bp::Vec2 pointer);
  // Degrees to turn this frame for the pointer now at `pointer`.
  bp::Vec2 Move(bp::Vec2 pointer, float dt, const SwipeFeel& feel);

 private:
  bp::Vec2 prevPosition_{0.0f};
  bp::Vec2 smoothDelta_{0.0f};
};

// True while the pointer works a widget of the screens: no turning then.
bool PointerOnTheInterface();
