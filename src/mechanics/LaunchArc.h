#pragma once
// The arithmetic of a kick: the dotted arc shown before it, and the main player's range
// correction.

#include <vector>

#include "platform/math/Math.h"

struct ArcInputs {
  float gravityY = -9.81f;    // negative: down
  float pitchDegrees = 0.0f;  // the ball's pitch; negative tilts it up
  float verticalSpeed = 0.0f;
  float speed = 40.0f;       // the launch speed
  float heightScale = 1.0f;  // the ball's local height scale; the points are in its frame
};

// The arc in the ball's local frame: the origin, then `resolution` points up to the flight
// time back to the launch height. A ball aimed level or down gets the origin alone.
std::vector<bp::Vec3> LaunchArc(const ArcInputs& in, int resolution);

// Speeds up long kicks a little and short ones less: the ninth root of the flight's range
// against the range of the steepest kick. 1 for a kick with no range (level or backwards).
float KickFactor(bp::Vec3 velocity);
