#pragma once
// Puts the round's prank tool in front of the bottle, towards the finish line: the gun in
// the rifle levels, a ball or the egg nest in the minigames. The tool is the reference
// point the shooters walk to.

#include <map>

#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Routine.h"

class Ball;
class ThrowableResource;
class Weapon;

class PrankToolSpawner final : public bp::Component {
 public:
  // The current round's tool.
  static inline bp::Ref<bp::GameObject> tool;

  void OnDestroy() override;

  // Waits for the finish line, then creates the tool of `minigame`.
  void Spawn(MainGame::Management::MinigameType minigame);
  // One metre up, `distanceFromBottle` towards the finish, at the spawner's height.
  bp::Vec3 SpawnPosition() const;
  // The gun on the tool shows the player's equipped weapon.
  void RefreshWeaponModel();
  // Only in the rifle rounds, once the tool is there.
  void SetRifleModel(const Weapon* weapon);
  // A fresh ball at the spot for the next kick (a football outside the ball levels); it
  // becomes the tool. Null when its template makes no Ball.
  Ball* GetNewBall();
  // Settles the egg nest on the ground and hands out its eggs; null without a nest.
  ThrowableResource* GeThrowableResource();
  // On the ground under it, facing the finish; kinematic if it has a body.
  void SettleOnTheGround(bp::GameObject& placed) const;
  // The marker of the hitting spot; nothing without one.
  void ActivateZone();
  void DeactivateZone();

  // Set with the scene: each level kind's tool; a kind without one spawns nothing.
  std::map<MainGame::Management::MinigameType, bp::Template> tools;
  // An effect at each new tool, and the marker round the spot (its particles play).
  bp::Template onSpawnEffect;
  bp::Ref<bp::GameObject> zone;
  float distanceFromBottle = 2.0f;  // metres

  // Seconds of game time between the finish line's appearance and the tool.
  static constexpr float kSpawnDelay = 2.0f;
  // Seconds between the tool and its marker.
  static constexpr float kZoneDelay = 0.5f;
  static constexpr float kSpawnEffectSeconds = 2.0f;

 private:
  bp::Routine SpawnRoutine(MainGame::Management::MinigameType minigame);
  // Null when the kind has no tool.
  const bp::Template* TemplateOf(MainGame::Management::MinigameType minigame) const;
  void PlayTheSpawnEffect() const;

  bp::RoutineHandle spawning;
  MainGame::Management::MinigameType minigame_ = MainGame::Management::MinigameType::Shooting;
};
