#pragma once
// Small movers of the camera rigs: one turns an object to a target (with chosen local
// angles held at 0), one pins an object to its parent's position without its turns, one
// trails a target over the ground.

#include "platform/engine/Component.h"

namespace bp {
class VirtualCamera;
}

class LookAtTheTarget final : public bp::Component {
 public:
  void OnFrame() override;

  bp::Ref<bp::GameObject> target;
  // Local Euler angles kept at 0 after the turn.
  bool restrictX = false;
  bool restrictY = false;
  bool restrictZ = false;
};

class PositionClamper final : public bp::Component {
 public:
  // After every frame's updates, so that it sees where the parent ended.
  void OnLateFrame() override;

  bp::Vec3 relativeToParent{0.0f};  // world offset, not turned with the parent
  bool clampRotation = true;        // world rotation kept at identity
};

// Eases its object towards the point on the ground under the target, closing `rate` of the
// gap per second: a view that follows it glides along instead of jerking at every step,
// turn and jump. Starts on that point.
class SmoothFollow final : public bp::Component {
 public:
  void OnStart() override;
  // After the target has moved this frame, before the camera brain reads the view.
  void OnLateFrame() override;

  bp::Ref<bp::GameObject> target;
  float rate = 4.0f;  // per second
  float groundHeight = 0.0f;
  // A view that rides on this object looks at its far point (the finish line) level with
  // the object: turning to the point itself from far aside would swing the target off the
  // screen.
  bp::Ref<bp::VirtualCamera> levelView;

 private:
  bp::Vec3 Goal() const;
  void LevelTheView();
};
