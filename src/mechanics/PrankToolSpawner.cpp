#include "mechanics/PrankToolSpawner.h"

#include "core/ReferencePoints.h"
#include "mechanics/GunPickup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "progress/GameDataX.h"

using MainGame::Management::MinigameType;

void PrankToolSpawner::OnDestroy() {
  spawning.Stop();
}

void PrankToolSpawner::Spawn(MinigameType minigame) {
  spawning.Stop();
  minigame_ = minigame;
  spawning = StartRoutine(SpawnRoutine(minigame));
}

bp::Vec3 PrankToolSpawner::SpawnPosition() const {
  const bp::Vec3 self = GetTransform().Position();
  bp::Vec3 towards = bp::axis::Forward;
  if (auto* finish = ReferencePoints::finishLine.Get()) {
    const bp::Vec3 offset = finish->GetTransform().Position() - self;
    if (glm::length(offset) > 0.0f) towards = glm::normalize(offset);
  }
  bp::Vec3 position = self + bp::Vec3(0.0f, 1.0f, 0.0f) + towards * distanceFromBottle;
  position.y = self.y;
  return position;
}

const bp::Template& PrankToolSpawner::TemplateOf(MinigameType minigame) const {
  switch (minigame) {
    case MinigameType::FootballKicking:
      return footballTemplate;
    case MinigameType::EggThrowing:
      return eggNestTemplate;
    case MinigameType::Golf:
      return golfBallTemplate;
    case MinigameType::PilatesKicking:
      return pilatesBallTemplate;
    case MinigameType::Shooting:
    case MinigameType::BossLevel:
      break;
  }
  return gunTemplate;
}

bp::Routine PrankToolSpawner::SpawnRoutine(MinigameType minigame) {
  while (!ReferencePoints::finishLine) co_await bp::NextFrame();
  co_await bp::WaitSeconds(kSpawnDelay);
  const bp::Template& build = TemplateOf(minigame);
  if (!build) {
    bp::Log::Warning("[PrankToolSpawner] no tool template for {}", ToString(minigame));
    co_return;
  }
  tool = &bp::Instantiate(build, SpawnPosition(), bp::IdentityRotation(), &GetTransform());
  RefreshWeaponModel();
}

void PrankToolSpawner::RefreshWeaponModel() {
  SetRifleModel(GameDataX::PlayerData::CurrentWeapon());
}

void PrankToolSpawner::SetRifleModel(const Weapon* weapon) {
  if (minigame_ != MinigameType::Shooting && minigame_ != MinigameType::BossLevel) return;
  auto* gun = tool ? tool->GetComponentInChildren<GunPickup>() : nullptr;
  if (gun) gun->SetModel(weapon);
}
