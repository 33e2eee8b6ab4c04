#pragma once
// What a shooter does with its tool, whatever the tool is: the rifle, a ball, the egg nest.
// The AI shooter and the main player's hitting behaviours drive tools only through this.

#include "platform/math/Math.h"

class IShootable {
 public:
  virtual ~IShootable() = default;

  // Turns the tool to face a world point.
  virtual void LookAt(bp::Vec3 target) = 0;
  virtual void Shoot() = 0;
  // The expected path (a ball's dotted arc); tools without one ignore these.
  virtual void StartShowingPath() = 0;
  virtual void StopShowingPath() = 0;
};
