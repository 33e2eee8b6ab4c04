#pragma once
// A real physics world with a rifle at the origin aiming down +Z, and stand-in runners:
// a body with one ragdoll limb (a kinematic capsule) that records its deaths, and the hits a
// shield of its own took instead.

#include <memory>
#include <vector>

#include "core/EventBroker.h"
#include "mechanics/HeadshotTrigger.h"
#include "mechanics/IDestroyable.h"
#include "mechanics/Projectile.h"
#include "mechanics/Rifle.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "support/EngineFixture.h"

namespace bp::test {

class StandInRunner final : public Component, public IDestroyable {
 public:
  void Die() override {
    if (!canDie) return;
    canDie = false;
    ++deaths;
  }
  bool CanDie() const override { return canDie; }
  bool IsShooter() const override { return shooter; }
  bool ShieldTakesHit(Vec3 /*point*/) override {
    if (!shielded) return false;
    shielded = false;
    ++shieldHits;
    return true;
  }

  bool canDie = true;
  bool shooter = false;
  bool shielded = false;
  int deaths = 0;
  int shieldHits = 0;
};

inline const std::vector<Color> kDecalColors = {Color::Hex(0xFF3366), Color::Hex(0x33CCFF)};

inline void BuildTestDecal(GameObject& root) {
  root.GetTransform().SetLocalScale({0.3f, 0.3f, 0.02f});
  AddPrimitive(root, PrimitiveShape::Box, Color::White());
}

inline void BuildTestBullet(GameObject& root) {
  root.SetLayer(Layers::kBullet);
  root.AddComponent<SphereCollider>().SetRadius(0.05f);
  auto& body = root.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetCollisionDetectionMode(CollisionDetection::Continuous);
  AddPrimitive(root, PrimitiveShape::Sphere, Color::White());
  auto& bullet = root.AddComponent<Projectile>();
  bullet.useDecal = true;
  bullet.decalCube = BuildTestDecal;
  bullet.colors = kDecalColors;
}

class ShotFixture : public EngineFixture {
 protected:
  ShotFixture() {
    GameObject& gun = Create("Gun");
    gun.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    rifle = &gun.AddComponent<Rifle>();
    rifle->projectile = BuildTestBullet;
    Step();
  }

  StandInRunner& Runner(const std::string& name, Vec3 at) {
    GameObject& root = Create(name);
    root.GetTransform().SetPosition(at);
    auto& runner = root.AddComponent<StandInRunner>();
    GameObject& limb = scene->CreateObject(name + ".Limb", &root.GetTransform());
    limb.SetLayer(Layers::kRagdoll);
    limb.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    limb.AddComponent<CapsuleCollider>().SetRadius(0.3f);
    limb.AddComponent<Rigidbody>().SetKinematic(true);
    return runner;
  }

  // A special-shot trigger round the runner's limb, a little larger than it.
  SpecialShotTrigger& Head(StandInRunner& runner, SpecialShotTrigger::Type type) {
    GameObject& head = scene->CreateObject("Head", &runner.GetTransform());
    head.SetLayer(Layers::kRagdoll);
    head.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& volume = head.AddComponent<SphereCollider>();
    volume.SetRadius(0.45f);
    volume.SetTrigger(true);
    auto& trigger = head.AddComponent<SpecialShotTrigger>();
    trigger.trigger = type;
    return trigger;
  }

  GameObject& Wall(float z) {
    GameObject& wall = Create("Wall");
    wall.GetTransform().SetPosition({0.0f, 1.0f, z});
    wall.AddComponent<BoxCollider>().SetSize({6.0f, 4.0f, 0.5f});
    return wall;
  }

  // Steps physics frames until no bullet is left (or a second of game time).
  void FlyOut() {
    for (int frame = 0; frame < 50 && !FindAll<Projectile>().empty(); ++frame) Step(1, 0.02);
  }

  Rifle* rifle = nullptr;
};

// Counts the events of one type while alive.
template <typename T>
class Heard {
 public:
  Heard()
      : subscription(
            Core::Events::EventBroker::Subscribe<T>([this](const T& e) { events.push_back(e); })) {}
  std::vector<T> events;

 private:
  rx::Subscription subscription;
};

}  // namespace bp::test
