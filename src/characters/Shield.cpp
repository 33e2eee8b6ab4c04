#include "characters/Shield.h"

#include "characters/AIPlayer.h"
#include "characters/CharacterRoster.h"
#include "characters/MainPlayer.h"
#include "core/Provided.h"
#include "mechanics/Ball.h"
#include "mechanics/Projectile.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"

namespace {

// A bullet that already did its work or is planned at someone else, or a ball that cannot
// kill, costs no shield.
bool CanStillHarm(const bp::GameObject& object, const BasePlayer* wearer) {
  if (const auto* bullet = object.GetComponent<Projectile>()) {
    return !bullet->IsSpent() && (wearer ? bullet->IsMeantFor(wearer->Owner()) : !bullet->meantFor);
  }
  if (const auto* ball = object.GetComponent<Ball>()) return ball->IsLaunched() && ball->canKill;
  return true;
}

}  // namespace

void Shield::OnTriggerEnter(bp::Collider& other) {
  bp::GameObject& object = other.Owner();
  const auto* wearer = Owner().GetComponentInParent<BasePlayer>();
  if (object.Layer() != bp::Layers::kBullet || !CanStillHarm(object, wearer)) return;
  // The shooter's own shots leave from inside its bubble.
  if (wearer && wearer->IsShooter()) return;
  Absorb(object.GetTransform().Position());
  if (auto* bullet = object.GetComponent<Projectile>()) {
    bullet->Die();
  } else {
    bp::Destroy(object);
  }
}

void Shield::Absorb(bp::Vec3 point) {
  if (onHitEffect) bp::Instantiate(onHitEffect, point);
  auto* wearer = Owner().GetComponentInParent<BasePlayer>();
  // A shield worn by no one stops the projectile and stays.
  if (!wearer) return;
  if (dynamic_cast<MainPlayer*>(wearer)) {
    MainPlayer::RemoveShield();
  } else if (auto* identities = Core::Provided<CharacterIdentities>::Get()) {
    identities->OnAIsShieldShot(wearer->index);
  }
  Owner().SetActive(false);
}
