/*
 * Creates the round's tool in a coroutine and publishes it through the static reference `tool`,
 * which the shooter's walk waits on. Spawn starts the sequence: wait for the finish line, pause,
 * instantiate, fit the weapon model or settle the tool on the ground, then move and start the
 * marker. GetNewBall repeats the placing at once, without the waits, and points `tool` at the new
 * ball. minigame_ is shared state that Spawn sets before the routine starts, since settling and
 * the rifle model depend on it.
 */
#include "mechanics/PrankToolSpawner.h"

#include "core/LevelKinds.h"
#include "core/ReferencePoints.h"
#include "mechanics/Ball.h"
#include "mechanics/GunPickup.h"
#include "mechanics/ThrowableResource.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "progress/GameDataX.h"

using MainGame::Management::MinigameType;

void PrankToolSpawner::OnDestroy() {
  spawning.Stop();
}

void PrankToolSpawner::Spawn(MinigameType minigame) {
  // A second call drops a sequence still waiting, so that two tools don't appear.
  spawning.Stop();
  minigame_ = minigame;
  spawning = StartRoutine(SpawnRoutine(minigame));
}

bp::Vec3 PrankToolSpawner::SpawnPosition() const {
  const bp::Vec3 self = GetTransform().Position();
  // Kept when there is no finish line yet or it lies exactly at the spawner, where normalizing a
  // zero offset would give no valid direction.
  bp::Vec3 towards = bp::axis::Forward;
  if (auto* finish = ReferencePoints::finishLine.Get()) {
    const bp::Vec3 offset = finish->GetTransform().Position() - self;
    if (glm::length(offset) > 0.0f) towards = glm::normalize(offset);
  }
  bp::Vec3 position = self + bp::Vec3(0.0f, 1.0f, 0.0f) + towards * distanceFromBottle;
  // Keeps the spot level with the spawner. A finish at another height shortens the horizontal
  // distance: an offset of (0, 3, 4) gives the direction (0, 0.6, 0.8), so 2 m from the bottle
  // becomes 1.6 m.
  position.y = self.y;
  return position;
}

const bp::Template* PrankToolSpawner::TemplateOf(MinigameType minigame) const {
  const auto found = tools.find(minigame);
  // A kind listed with an empty template counts as having no tool.
  if (found == tools.end() || !found->second) return nullptr;
  return &found->second;
}

bp::Routine PrankToolSpawner::SpawnRoutine(MinigameType minigame) {
  while (!ReferencePoints::finishLine) co_await bp::NextFrame();
  co_await bp::WaitSeconds(kSpawnDelay);
  const bp::Template* build = TemplateOf(minigame);
  if (!build) {
    bp::Log::Warning("[PrankToolSpawner] no tool template for {}", ToString(minigame));
    co_return;
  }
  if (auto* marker = zone.Get()) marker->SetActive(true);
  tool = &bp::Instantiate(*build, SpawnPosition(), bp::IdentityRotation(), &GetTransform());
  if (IsRifleLevel(minigame)) {
    RefreshWeaponModel();
  } else {
    SettleOnTheGround(*tool);
  }
  PlayTheSpawnEffect();
  // Copied before the wait, so the marker goes to the spot where the tool was placed even if the
  // tool has moved or gone by then.
  const bp::Vec3 at = tool->GetTransform().Position();
  co_await bp::WaitSeconds(kZoneDelay);
  if (auto* marker = zone.Get()) marker->GetTransform().SetPosition(at);
  ActivateZone();
}

void PrankToolSpawner::PlayTheSpawnEffect() const {
  if (!onSpawnEffect || !tool) return;
  bp::Destroy(bp::Instantiate(onSpawnEffect, tool->GetTransform().Position()), kSpawnEffectSeconds);
}

Ball* PrankToolSpawner::GetNewBall() {
  const bool ballLevel = IsBallMinigame(minigame_);
  const bp::Template* build = TemplateOf(ballLevel ? minigame_ : MinigameType::FootballKicking);
  if (!build) return nullptr;
  // The previous ball is not destroyed here; `tool` merely stops referring to it.
  tool = &bp::Instantiate(*build, SpawnPosition(), bp::IdentityRotation(), &GetTransform());
  SettleOnTheGround(*tool);
  PlayTheSpawnEffect();
  return tool->GetComponent<Ball>();
}

ThrowableResource* PrankToolSpawner::GeThrowableResource() {
  auto* nest = tool.Get();
  if (!nest) return nullptr;
  SettleOnTheGround(*nest);
  return nest->GetComponentInChildren<ThrowableResource>();
}

void PrankToolSpawner::SettleOnTheGround(bp::GameObject& placed) const {
  if (auto* body = placed.GetComponent<bp::Rigidbody>()) body->SetKinematic(true);
  bp::Transform& at = placed.GetTransform();
  if (auto* finish = ReferencePoints::finishLine.Get()) {
    bp::Vec3 target = finish->GetTransform().Position();
    // Levelled to the tool's own height, so that it turns towards the finish without tilting.
    target.y = at.Position().y;
    if (glm::distance(target, at.Position()) > 1e-4f) at.LookAt(target);
  }
  // Against everything but the characters standing round it.
  const bp::LayerMask ground =
      ~(bp::LayerMask::Of(bp::Layers::kPlayer) | bp::LayerMask::Of(bp::Layers::kRagdoll));
  // Starting half a metre up finds ground that lies level with the tool's origin or slightly above
  // it. With no ground below, the tool keeps its height.
  const auto hit = bp::Physics::Raycast(at.Position() + bp::Vec3(0.0f, 0.5f, 0.0f), -bp::axis::Up,
                                        bp::Physics::kNoLimit, ground);
  if (!hit) return;
  // Half the height scale above the ground, and one and a half times it in club levels: a scale of
  // 0.4 lifts by 0.2 or by 0.6.
  float lift = at.LocalScale().y / 2.0f;
  if (IsClubLevel(minigame_)) lift += at.LocalScale().y;
  at.SetPosition(hit->point + bp::Vec3(0.0f, lift, 0.0f));
}

void PrankToolSpawner::ActivateZone() {
  auto* marker = zone.Get();
  if (!marker) return;
  for (auto* particles : marker->GetComponentsInChildren<bp::ParticleSystem>()) particles->Play();
}

void PrankToolSpawner::DeactivateZone() {
  auto* marker = zone.Get();
  if (!marker) return;
  for (auto* particles : marker->GetComponentsInChildren<bp::ParticleSystem>())
    particles->Stop(true);
}

void PrankToolSpawner::RefreshWeaponModel() {
  SetRifleModel(GameDataX::PlayerData::CurrentWeapon());
}

void PrankToolSpawner::SetRifleModel(const Weapon* weapon) {
  if (!IsRifleLevel(minigame_)) return;
  auto* gun = tool ? tool->GetComponentInChildren<GunPickup>() : nullptr;
  if (gun) gun->SetModel(weapon);
}
