#pragma once
// A real physics world in a fresh engine, with builders for the usual test props and a
// component that records every contact callback it hears.

#include <string>
#include <vector>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace bp::test {

class ContactRecorder final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { triggerEnters.push_back(other.Owner().Name()); }
  void OnTriggerExit(Collider& other) override { triggerExits.push_back(other.Owner().Name()); }
  void OnCollisionEnter(const Collision& collision) override {
    collisionEnters.push_back(collision);
  }
  void OnCollisionExit(const Collision& collision) override { collisionExits.push_back(collision); }

  std::vector<std::string> triggerEnters;
  std::vector<std::string> triggerExits;
  std::vector<Collision> collisionEnters;
  std::vector<Collision> collisionExits;
};

class PhysicsFixture : public EngineFixture {
 protected:
  static constexpr float kStep = 0.02f;

  // A 40 × 1 × 40 static slab whose top is at y = 0.
  GameObject& Ground() {
    GameObject& ground = Create("Ground");
    ground.SetLayer(Layers::kGround);
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
    return ground;
  }

  GameObject& Ball(const std::string& name, Vec3 at, float radius = 0.5f) {
    GameObject& ball = Create(name);
    ball.GetTransform().SetPosition(at);
    ball.AddComponent<SphereCollider>().SetRadius(radius);
    ball.AddComponent<Rigidbody>();
    return ball;
  }

  GameObject& Box(const std::string& name, Vec3 at, Vec3 size, int layer = Layers::kDefault) {
    GameObject& box = Create(name);
    box.SetLayer(layer);
    box.GetTransform().SetPosition(at);
    box.AddComponent<BoxCollider>().SetSize(size);
    return box;
  }

  // Steps fixed steps one at a time (one frame each).
  void Steps(int count) { Step(count, kStep); }
};

}  // namespace bp::test
