/*
 * Each frame's turn is multiplied on the left, so a tilted object still turns about the world's
 * axis.
 */
#include "gameui/RotateContinuously.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void RotateContinuously::OnFrame() {
  bp::Transform& transform = GetTransform();
  transform.SetRotation(bp::AngleAxis(speed * bp::Time::Delta(), bp::axis::Up) *
                        transform.Rotation());
}
