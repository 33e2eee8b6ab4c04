// One fixed step of a busy round: 10 walking character controllers, one ragdoll falling
// and 100 fast spheres (continuous collision) flying about, on a ground slab. The same
// world is built twice, once through our layer and once directly in Bullet, so the two
// costs compare in one run. The walkers either teleport, or sweep and slide as our
// controller does (the direct run then makes the same Bullet sweeps by hand).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/anim/Rig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace bp;

// In seconds, so fifty steps make one simulated second.
constexpr float kStep = 0.02f;
constexpr int kControllers = 10;
constexpr int kSpheres = 100;
// At 0.02 s a step this is half a second, in which an unhindered sphere covers 15 m, from z = -6
// to 9, and stays over the 60 m slab.
constexpr int kRelaunchEvery = 25;  // steps; keeps the spheres flying
// The controller's defaults: skin, slope limit, sweeps per move.
constexpr float kSkin = 0.02f;
constexpr float kWalkable = 0.70710678f;  // cos 45°
constexpr int kSlides = 4;

// A wall of ten columns and ten rows: the remainder picks the column, the integer division the
// row. Sphere 37 starts at x = 2.5, y = 1.9.
Vec3 SphereStart(int i) {
  return {static_cast<float>(i % 10) - 4.5f, 1.0f + static_cast<float>(i / 10) * 0.3f, -6.0f};
}
// The sideways speed is spread over -5 to 5 by the remainder, so neighbours part: sphere 0 gets
// -5, sphere 1 gets 2, sphere 3 gets 5.
Vec3 SphereVelocity(int i) {
  return {static_cast<float>((i * 7) % 11) - 5.0f, 2.0f, 30.0f};
}
// One metre apart in a row. The direct run's capsule reaches 1 m below its centre, so it starts
// 0.05 above the slab's top at y = 0.
Vec3 ControllerStart(int i) {
  return {static_cast<float>(i) - 4.5f, 1.05f, 0.0f};
}
// This step's walk: a little forward and down onto the ground, back to the start every 100.
Vec3 WalkerMove(int step) {
  // The 99 forward moves of 0.03 add up to the 2.97 taken back on the hundredth, so an unhindered
  // walker does not drift.
  return {0.0f, -0.01f, step % 100 == 0 ? -2.97f : 0.03f};
}

// The world built through the engine. The vectors hold plain pointers to components in the scene,
// so they are good only while the engine lives.
struct LayerWorld {
  std::unique_ptr<Engine> engine =
      std::make_unique<Engine>(EngineConfig{std::make_shared<ManualClock>(), 1});
  // Initialised from engine, so it must stay declared after it.
  Scene& scene = engine->Scenes().CreateScene("Bench");
  std::vector<CharacterController*> controllers;
  std::vector<Rigidbody*> spheres;

  LayerWorld() {
    GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    // Full edge lengths, where Bullet's box takes half of them: 60 × 1 × 60 here is the 30, 0.5,
    // 30 of the direct run.
    ground.AddComponent<BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
    for (int i = 0; i < kControllers; ++i) {
      GameObject& walker = scene.CreateObject("Walker");
      walker.SetLayer(Layers::kPlayer);
      walker.GetTransform().SetPosition(ControllerStart(i));
      controllers.push_back(&walker.AddComponent<CharacterController>());
    }
    GameObject& character = scene.CreateObject("Character");
    character.GetTransform().SetPosition({0.0f, 2.0f, 4.0f});
    rig::BuildSkeleton(character);
    SetRagdollDynamic(BuildRagdoll(character), true);
    for (int i = 0; i < kSpheres; ++i) {
      GameObject& ball = scene.CreateObject("Ball");
      ball.SetLayer(Layers::kBullet);
      ball.GetTransform().SetPosition(SphereStart(i));
      ball.AddComponent<SphereCollider>().SetRadius(0.05f);
      auto& body = ball.AddComponent<Rigidbody>();
      body.SetUseGravity(false);
      // A sphere flies about 0.6 m in a step but is only 0.1 m across, so without continuous
      // collision it could pass through a thin limb between two steps.
      body.SetCollisionDetectionMode(CollisionDetection::Continuous);
      spheres.push_back(&body);
    }
  }

  // Relaunches, then moves the walkers, then steps the physics. Step 0 counts as a relaunch and
  // must come first, because the constructor places the spheres without giving them a velocity.
  void Step(int step, bool sweepControllers) {
    if (step % kRelaunchEvery == 0) {
      for (int i = 0; i < kSpheres; ++i) {
        spheres[static_cast<std::size_t>(i)]->SetPosition(SphereStart(i));
        spheres[static_cast<std::size_t>(i)]->SetVelocity(SphereVelocity(i));
      }
    }
    const float along = static_cast<float>(step % 100) * 0.03f;
    for (int i = 0; i < kControllers; ++i) {
      CharacterController& controller = *controllers[static_cast<std::size_t>(i)];
      if (sweepControllers) {
        controller.Move(WalkerMove(step));
      } else {
        // Set from the start position, not added to the last one, so nothing accumulates: step 50
        // puts a walker at z = 1.5.
        controller.GetTransform().SetPosition(ControllerStart(i) + Vec3(0.0f, 0.0f, along));
      }
    }
    // Calls the physics directly instead of stepping the engine, so the manual clock need not
    // advance and one call is one fixed step.
    engine->Service<PhysicsWorld>()->FixedStep(kStep);
  }
};

// The closest hit of a sweep that is not the swept object itself.
class SweepPast final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepPast(const btCollisionObject& self, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self_(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // A sweep starts where the walker already stands, so its own shape would be the nearest hit.
    // The base check still applies the collision groups and masks.
    return proxy->m_clientObject != &self_ && ClosestConvexResultCallback::needsCollision(proxy);
  }

 private:
  const btCollisionObject& self_;
};

btTransform At(const btVector3& position) {
  return btTransform(btQuaternion::getIdentity(), position);
}

// Member order matters: the world points to the four parts above it, and shapes outlive the
// objects that use them because members are destroyed in reverse.
struct BulletWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  std::vector<btCollisionObject*> controllers;
  std::vector<btRigidBody*> spheres;

  // Keeps the shape for the life of the world. The reference stays good when the vector grows,
  // since only the pointers move, and many bodies may share one shape.
  template <typename Shape, typename... Args>
  Shape& MakeShape(Args... args) {
    shapes.push_back(std::make_unique<Shape>(args...));
    return static_cast<Shape&>(*shapes.back());
  }

  // Mass 0 makes a static body, which needs no inertia. The body is placed before it joins the
  // world, so the broadphase enters it at the right spot.
  btRigidBody& AddBody(btCollisionShape& shape, float mass, const btVector3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    btRigidBody& ref = *body;
    world.addRigidBody(&ref);
    objects.push_back(std::move(body));
    return ref;
  }

  BulletWorld() {
    world.setGravity({0, -9.81f, 0});
    AddBody(MakeShape<btBoxShape>(btVector3(30, 0.5f, 30)), 0, {0, -0.5f, 0});
    auto& capsule = MakeShape<btCapsuleShape>(0.5f, 1.0f);
    for (int i = 0; i < kControllers; ++i) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(&capsule);
      // Kinematic: contacts do not push the walkers, only our own code moves them. They are also
      // kept from falling asleep.
      object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      object->forceActivationState(DISABLE_DEACTIVATION);
      const Vec3 at = ControllerStart(i);
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
      world.addCollisionObject(object.get());
      controllers.push_back(object.get());
      objects.push_back(std::move(object));
    }
    BuildRagdoll();
    auto& sphere = MakeShape<btSphereShape>(0.05f);
    for (int i = 0; i < kSpheres; ++i) {
      const Vec3 at = SphereStart(i);
      btRigidBody& body = AddBody(sphere, 1.0f, {at.x, at.y, at.z});
      // Must follow AddBody, because adding a body gives it the world's gravity. The flag below
      // stops the world from setting it again.
      body.setGravity({0, 0, 0});
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      // Motion beyond 0.025 in a step is swept, which a sphere at full speed exceeds many times
      // over. The swept radius stays just inside the real 0.05.
      body.setCcdMotionThreshold(0.025f);
      body.setCcdSweptSphereRadius(0.045f);
      spheres.push_back(&body);
    }
  }

  // Eleven capsules in the rig's proportions, chained by cone-twist and hinge joints.
  void BuildRagdoll() {
    btRigidBody* parents[rig::kPartCount] = {};
    const Vec3 root{0.0f, 2.0f, 4.0f};
    Vec3 world_[rig::kPartCount];
    for (std::size_t i = 0; i < rig::kPartCount; ++i) {
      const auto part = static_cast<rig::Part>(i);
      // Adds the rest offset to the parent's position, so a parent must come before its children
      // in the part order.
      world_[i] = (rig::IsRoot(part) ? root : world_[rig::IndexOf(rig::ParentOf(part))]) +
                  rig::RestOffset(part);
      if (part == rig::Part::HandL || part == rig::Part::HandR || part == rig::Part::FootL ||
          part == rig::Part::FootR) {
        // Hands and feet get a position but no body. Their entry in parents stays null, so no part
        // with a body may hang from one.
        continue;
      }
      auto& shape = MakeShape<btCapsuleShape>(0.08f, 0.3f);
      // The centre lies half the cylinder's length below the joint: a joint at y = 2.0 gives a
      // centre at 1.85 and a cylinder from 1.7 to 2.0.
      btRigidBody& body = AddBody(shape, 5.0f, {world_[i].x, world_[i].y - 0.15f, world_[i].z});
      parents[i] = &body;
      if (rig::IsRoot(part)) continue;
      btRigidBody* parent = parents[rig::IndexOf(rig::ParentOf(part))];
      const btVector3 pivot(world_[i].x, world_[i].y, world_[i].z);
      // The same world point in both bodies' own coordinates. For the child it is (0, 0.15, 0), as
      // nothing is rotated yet.
      btTransform inSelf(btQuaternion::getIdentity(), body.getWorldTransform().inverse() * pivot);
      btTransform inParent(btQuaternion::getIdentity(),
                           parent->getWorldTransform().inverse() * pivot);
      auto joint = std::make_unique<btConeTwistConstraint>(body, *parent, inSelf, inParent);
      joint->setLimit(0.8f, 0.8f, 0.4f);
      // True turns off collision between the two linked bodies, whose capsules would otherwise
      // push apart where they meet at the joint.
      world.addConstraint(joint.get(), true);
      joints.push_back(std::move(joint));
    }
  }

  // The world does not own what was added and is destroyed after the vectors, so everything must
  // be taken out first, joints before the bodies they link.
  ~BulletWorld() {
    for (auto& joint : joints) world.removeConstraint(joint.get());
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }

  // A walker's move as our controller makes it: sweep and slide, then probe for ground.
  void Walk(btCollisionObject& walker, const btVector3& displacement) {
    // The cast holds only for convex shapes, such as the walkers' capsule.
    const auto& shape = static_cast<const btConvexShape&>(*walker.getCollisionShape());
    btVector3 position = walker.getWorldTransform().getOrigin();
    btVector3 remaining = displacement;
    for (int i = 0; i < kSlides && remaining.length() > 1e-5f; ++i) {
      SweepPast sweep(walker, position, position + remaining);
      world.convexSweepTest(&shape, At(position), At(position + remaining), sweep);
      if (!sweep.hasHit()) {
        position += remaining;
        break;
      }
      const btVector3 direction = remaining.normalized();
      // Stops a skin short of the hit: a move of 0.1 hit halfway advances 0.03. Closer than the
      // skin gives 0, not a step backwards.
      const float advance = std::max(0.0f, remaining.length() * sweep.m_closestHitFraction - kSkin);
      position += direction * advance;
      btVector3 left = remaining - direction * advance;
      const btVector3 normal = sweep.m_hitNormalWorld.normalized();
      // On walkable ground the downward rest is dropped; on a slope it would otherwise turn into a
      // slide downhill.
      if (normal.y() >= kWalkable && left.y() < 0.0f) left.setY(0.0f);
      // Removes only the part heading into the surface. With 0.03 left straight at a wall nothing
      // remains; on a flat floor (0, -0.01, 0.03) goes on as (0, 0, 0.03).
      remaining = left - normal * std::min(0.0f, left.dot(normal));
    }
    // Two skins down, because a walker rests about one skin above the ground and a shorter probe
    // could miss it.
    const btVector3 below = position - btVector3(0.0f, 2.0f * kSkin, 0.0f);
    SweepPast probe(walker, position, below);
    world.convexSweepTest(&shape, At(position), At(below), probe);
    // Nothing here uses the answer; it is worked out for its cost alone.
    benchmark::DoNotOptimize(probe.hasHit() && probe.m_hitNormalWorld.y() >= kWalkable);
    walker.setWorldTransform(At(position));
    // Lets the walkers that sweep later in this step find this one at its new place.
    world.updateSingleAabb(&walker);
  }

  void Step(int step, bool sweepControllers) {
    if (step % kRelaunchEvery == 0) {
      for (int i = 0; i < kSpheres; ++i) {
        const Vec3 at = SphereStart(i);
        const Vec3 v = SphereVelocity(i);
        btRigidBody& body = *spheres[static_cast<std::size_t>(i)];
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
        body.setLinearVelocity({v.x, v.y, v.z});
        // A new velocity does not wake a sleeping body, so a sphere that came to rest would stay
        // put.
        body.activate(true);
      }
    }
    const float along = static_cast<float>(step % 100) * 0.03f;
    for (int i = 0; i < kControllers; ++i) {
      btCollisionObject& walker = *controllers[static_cast<std::size_t>(i)];
      if (sweepControllers) {
        const Vec3 move = WalkerMove(step);
        Walk(walker, {move.x, move.y, move.z});
      } else {
        const Vec3 at = ControllerStart(i) + Vec3(0.0f, 0.0f, along);
        walker.setWorldTransform(At({at.x, at.y, at.z}));
      }
    }
    // With 0 substeps Bullet takes exactly one step of the given length, with no accumulator or
    // interpolation, which matches one FixedStep.
    world.stepSimulation(kStep, 0);
  }
};

// Through our layer, controllers teleported like the direct run: the layer's overhead.
void BM_LayerStep(benchmark::State& state) {
  LayerWorld world;
  // The world is built before the loop and not timed. The ragdoll is not put back, so a long run
  // averages its fall with its time on the ground.
  int step = 0;
  for (auto _ : state) world.Step(step++, false);
}
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond);

// Through our layer with the controllers walking by sweep-and-slide, as in the game.
void BM_LayerStepWithControllerMoves(benchmark::State& state) {
  LayerWorld world;
  int step = 0;
  for (auto _ : state) world.Step(step++, true);
}
BENCHMARK(BM_LayerStepWithControllerMoves)->Unit(benchmark::kMicrosecond);

// The baseline for BM_LayerStep: the same teleports and relaunches without our layer.
void BM_BulletStep(benchmark::State& state) {
  BulletWorld world;
  int step = 0;
  for (auto _ : state) world.Step(step++, false);
}
BENCHMARK(BM_BulletStep)->Unit(benchmark::kMicrosecond);

// Directly in Bullet with the same sweeps per walker as our controller makes.
void BM_BulletStepWithControllerSweeps(benchmark::State& state) {
  // Set beside BM_BulletStep, this run shows what the sweeps alone add.
  BulletWorld world;
  int step = 0;
  for (auto _ : state) world.Step(step++, true);
}
BENCHMARK(BM_BulletStepWithControllerSweeps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
