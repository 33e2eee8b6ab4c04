/*
 * Multiplies a small turn onto the current rotation each frame, so the turns accumulate instead of
 * following a stored rest pose.
 */
#include "gameui/Breathe.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void Breathe::OnFrame() {
  const float swing = std::sin(static_cast<float>(bp::Time::Now()) * frequency) / 100.0f;
  bp::Transform& transform = GetTransform();
  transform.SetLocalRotation(transform.LocalRotation() * bp::Euler(intensity * swing));
}
