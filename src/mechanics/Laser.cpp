/*
 * Redraws a two-point line in world space each late frame, from the object's position to the
 * raycast's hit point, or kReach along its forward when nothing is hit.
 */
#include "mechanics/Laser.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"

void Laser::OnCreate() {
  lr = GetComponent<bp::LineRenderer>();
}

void Laser::OnLateFrame() {
  auto* line = lr.Get();
  if (!line) return;
  const bp::Vec3 from = GetTransform().Position();
  const bp::Vec3 along = GetTransform().Forward();
  line->useWorldSpace = true;
  line->SetPositionCount(2);
  line->SetPosition(0, from);
  const auto hit = bp::Physics::Raycast(from, along, bp::Physics::kNoLimit, layers);
  if (!hit) {
    // The ray itself has no limit, only the drawn line does.
    line->SetPosition(1, from + along * kReach);
  } else if (hit->collider) {
    line->SetPosition(1, hit->point);
  }
}
