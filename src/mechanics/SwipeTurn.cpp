/*
 * Turns pointer movement into a smoothed, capped turn, carrying the last position and smoothed
 * drag between frames.
 */
#include "mechanics/SwipeTurn.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/ui/EventSystem.h"

void SwipeTurn::End(bp::Vec2 pointer) {
  smoothDelta_ = bp::Vec2(0.0f);
  prevPosition_ = pointer;
}

bp::Vec2 SwipeTurn::Move(bp::Vec2 pointer, float dt, const SwipeFeel& feel) {
  // A device that reports no density gives no turn rather than a division by zero.
  if (feel.dpi <= 0.0f) return bp::Vec2(0.0f);
  const bp::Vec2 delta = (pointer - prevPosition_) * feel.dpi;
  // At 20 per second, a 0.02 s frame goes 0.4 of the way to the new drag.
  smoothDelta_ =
      glm::mix(smoothDelta_, delta, std::clamp(dt * feel.interpolationSpeed, 0.0f, 1.0f));
  prevPosition_ = pointer;
  bp::Vec2 turn = bp::Vec2(smoothDelta_.y, -smoothDelta_.x) * dt * feel.multiplier *
                  feel.sensitivity / feel.dpi;
  const float length = glm::length(turn);
  // Both axes shrink together, keeping the direction: (30, 40) capped at 20 becomes (12, 16).
  if (length > feel.maxTurn) turn *= feel.maxTurn / length;
  return -turn;
}

bool PointerOnTheInterface() {
  const bp::GameObject* selected = bp::ui::Events().CurrentSelected();
  return selected && selected->Layer() == bp::Layers::kUI;
}
