#pragma once
// The one physics world: a Bullet dynamics world stepped inside the engine's fixed step,
// exactly one substep of the fixed step's length, so time scale and fixed-step changes
// slow it down as the game expects. After each step, contacts are diffed into enter and
// exit callbacks and dispatched (see ContactTracker.h).
//
// The world is an engine service, added on first use by Instance(); colliders, bodies and
// joints register themselves while enabled. Game code reaches it through Physics.h.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/math/Math.h"

class btPersistentManifold;

namespace bp {

class Collider;
class Rigidbody;
class Joint;
class ContactTracker;
struct ContactPair;
namespace physics_internal {
struct WorldState;
}

class PhysicsWorld final : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The engine's world, created the first time it is asked for.
  static PhysicsWorld& Instance();

  void FixedStep(float step) override;

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  // The collision matrix: pairs of layers that never touch (symmetric).
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool LayersCollide(int a, int b) const;

  // Registration, called by the components while they are enabled.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  // A collider's shape or trigger flag changed: rebuild its Bullet side.
  void RefreshCollider(Collider& collider);
  // A body changed between kinematic and dynamic: re-add it with the new flags.
  void RefreshBody(Rigidbody& body);
  // Pushes moved transforms on the masked layers to Bullet, so queries see this frame's
  // poses; the rest wait for the next step or for a query that looks at them.
  void SyncTransforms(LayerMask mask = LayerMask::All());

  physics_internal::WorldState& State() const { return *state_; }
  ContactTracker& Contacts() const { return *contacts_; }

 private:
  void SyncColliders(LayerMask mask);
  // Pushes one standalone collider's move; true when it had to be rebuilt.
  bool SyncCollider(Collider& collider);
  void SyncBodiesIn(float step, LayerMask mask);
  void SyncBodiesOut();
  void RebuildJoints();
  std::vector<ContactPair> GatherContacts() const;
  void AddPair(std::vector<ContactPair>& touching, const btPersistentManifold& manifold,
               bool swept) const;
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void AdoptColliders(Rigidbody& body);

  std::unique_ptr<physics_internal::WorldState> state_;
  std::unique_ptr<ContactTracker> contacts_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<std::uint32_t, Layers::kCount> collides_{};
};

}  // namespace bp
