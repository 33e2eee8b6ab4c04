/*
 * Launches bullets from a spot computed from the target and moves them by hand, a ray checking
 * each frame's stretch before it is travelled. FlightOf turns the kind of shot into a line, of
 * which only the start and the direction are kept. A bullet that nothing stops flies on past the
 * target until its age runs out, about 80 metres.
 */
#include "characters/ScriptedBullet.h"

#include "characters/BasePlayer.h"
#include "characters/Shield.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr bp::Vec3 kForward = bp::axis::Forward;
constexpr bp::Vec3 kUp = bp::axis::Up;

struct Flight {
  bp::Vec3 from;
  bp::Vec3 towards;
};

// Every line runs towards world +Z, wherever the shooter stands. For a target at the origin, Kill
// flies level at 0.5 and DodgedUnder level at 1.5, while DodgedOver sinks from 0.5 to 0.25 and
// crosses the target at about 0.42. A Miss sinks from 0.5 to 0, crossing beside it at 0.25.
Flight FlightOf(ShotKind kind, bp::Vec3 target, bp::Vec3 offset) {
  switch (kind) {
    case ShotKind::Kill:
      return {target - kForward + kUp * 0.5f, target + kUp * 0.5f};
    case ShotKind::Miss:
      return {target - 2.0f * kForward + offset + kUp * 0.5f, target + 2.0f * kForward + offset};
    case ShotKind::DodgedOver:
      return {target - kForward + kUp * 0.5f, target + 2.0f * kForward + kUp * 0.25f};
    case ShotKind::DodgedUnder:
      break;
  }
  return {target - 2.0f * kForward + 1.5f * kUp, target + 2.0f * kForward + 1.5f * kUp};
}

}  // namespace

void ScriptedBullet::OnFrame() {
  const float step = kSpeed * bp::Time::Delta();
  const bp::Vec3 from = GetTransform().Position();
  const bp::LayerMask bodies =
      bp::LayerMask::Of(bp::Layers::kPlayer) | bp::LayerMask::Of(bp::Layers::kRagdoll);
  // The ray is exactly as long as this frame's move, so fast flight leaves no untested gap between
  // frames.
  const auto hit = bp::Physics::Raycast(from, direction, step, bodies, bp::QueryTriggers::Collide);
  if (bp::Collider* collider = hit ? hit->collider.Get() : nullptr) {
    if (auto* shield = collider->Owner().GetComponent<Shield>()) {
      shield->Absorb(hit->point);
      bp::Destroy(Owner());
      return;
    }
    auto* victim = collider->Owner().GetComponentInParent<BasePlayer>();
    // A character in the Hitting state is not harmed. When any condition fails, the bullet moves
    // on through the body.
    if (canKill && victim && victim->canDie && victim->state != BasePlayer::State::Hitting) {
      victim->Die();
      bp::Destroy(Owner());
      return;
    }
  }
  GetTransform().SetPosition(from + direction * step);
  age += bp::Time::Delta();
  if (age > kLifeSeconds) bp::Destroy(Owner());
}

bp::GameObject& FireScriptedShot(bp::Scene& scene, ShotKind kind, bp::Vec3 target,
                                 bp::Vec3 offset) {
  const Flight flight = FlightOf(kind, target, offset);
  bp::GameObject& bullet = scene.CreateObject("ScriptedBullet");
  bullet.SetLayer(bp::Layers::kBullet);
  bullet.GetTransform().SetPosition(flight.from);
  bullet.GetTransform().SetLocalScale(bp::Vec3(0.08f));
  bp::AddPrimitive(bullet, bp::PrimitiveShape::Sphere, bp::Color::Hex(0xFFD23F));
  auto& flying = bullet.AddComponent<ScriptedBullet>();
  // Unit length is needed, as OnFrame multiplies it by a distance in metres.
  flying.direction = glm::normalize(flight.towards - flight.from);
  flying.canKill = kind == ShotKind::Kill;
  return bullet;
}
