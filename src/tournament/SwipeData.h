#pragma once
// What a swipe hands to the bottle: only the direction decides the spin's sense.

#include "platform/math/Math.h"

enum class SwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

struct SwipeData {
  bp::Vec2 StartPosition{0.0f};
  bp::Vec2 EndPosition{0.0f};
  SwipeDirection Direction = SwipeDirection::Right;
};
