#pragma once
// Switches a character's body between animation and physics: its body parts' rigid bodies
// are kinematic while animated and fall under their joints once ragdolled. The parts are
// the rigid bodies under the object, its own one excepted, collected on creation.

#include <vector>

#include "platform/engine/Component.h"

namespace bp {
class Rigidbody;
}

class Ragdoll final : public bp::Component {
 public:
  void OnCreate() override;

  bool Ragdolled() const { return ragdolled; }
  // Every part dynamic (or kinematic again), at rest.
  void SetRagdolled(bool value);
  const std::vector<bp::Ref<bp::Rigidbody>>& Bodies() const { return rbChildren; }

 private:
  bool ragdolled = false;
  std::vector<bp::Ref<bp::Rigidbody>> rbChildren;
};
