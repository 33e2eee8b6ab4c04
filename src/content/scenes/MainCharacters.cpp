// The ground the characters walk on and the ten characters round the bottle: the dressed
// character rig, walking by its capsule on the "Player" layer, each seat in a look of its own
// until its identity dresses it, its name over its head.

#include <array>
#include <string>
#include <type_traits>

#include "characters/AIPlayer.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/MainPlayer.h"
#include "content/balls/BallModels.h"
#include "content/characters/CharacterBuilder.h"
#include "content/scenes/MainSceneParts.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/HeadshotVolumes.h"
#include "mechanics/BallKickingBehaviour.h"
#include "mechanics/ShootingBehaviour.h"
#include "mechanics/ThrowingBehaviour.h"
#include "mechanics/WeaponHolder.h"
#include "platform/anim/Rig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "tournament/PlayerHolder.h"

namespace content::scenes {

namespace {

bp::GameObject* HandOf(bp::GameObject& character) {
  bp::Transform* bone = bp::rig::FindPart(character.GetTransform(), bp::rig::Part::HandR);
  bp::Transform* hand = bone ? bone->Find(kHandAnchor) : nullptr;
  return hand ? &hand->Object() : nullptr;
}

// The gun mount in the right hand, a model per catalogue weapon built when first carried.
void AddWeaponHolder(bp::GameObject& character, const std::vector<GunRack::Model>& guns) {
  bp::GameObject* hand = HandOf(character);
  bp::Transform& parent = hand ? hand->GetTransform() : character.GetTransform();
  bp::GameObject& mount = character.GetScene().CreateObject("WeaponHolder", &parent);
  mount.AddComponent<WeaponHolder>().weaponMap.models = guns;
}

// Switched on when the main player becomes the shooter.
void AddHittingBehaviours(bp::GameObject& player) {
  player.AddComponent<ShootingBehaviour>().SetEnabled(false);
  auto& eggs = player.AddComponent<ThrowingBehaviour>();
  eggs.hand = HandOf(player);
  eggs.SetEnabled(false);
  player.AddComponent<BallKickingBehaviour>().SetEnabled(false);
  auto* holder = player.GetComponentInChildren<WeaponHolder>();
  if (!holder) return;
  bp::GameObject& club = player.GetScene().CreateObject("GolfClub", &holder->GetTransform());
  BuildGolfClub(club);
  holder->golfClub = &club;
}

template <typename Player>
void AddCharacter(bp::Scene& scene, int index, const std::vector<GunRack::Model>& guns) {
  bp::GameObject& character = scene.CreateObject("Player" + std::to_string(index));
  BuildCharacter(character, PartyLook(index));
  AddWeaponHolder(character, guns);
  AddSpecialShotVolumes(character);
  character.SetLayer(bp::Layers::kPlayer);
  AddNameLabel(character);
  if constexpr (std::is_same_v<Player, AIPlayer>) {
    character.AddComponent<CharacterControllerNavigator>();
  } else {
    AddRunningGear(character);
  }
  Player& player = character.AddComponent<Player>();
  player.index = index;
  AddShield(player);
  AddDeathEffect(player);
  if constexpr (std::is_same_v<Player, AIPlayer>) {
    AddNewOpponentMarker(player);
  } else {
    AddTargetIndicator(player);
    AddPlayerMarker(player);
    AddHittingBehaviours(character);
  }
}

}  // namespace

void AddGround(bp::Scene& scene) {
  bp::GameObject& ground = scene.CreateObject("Ground");
  ground.SetLayer(bp::Layers::kGround);
  ground.GetTransform().SetPosition({0.0f, -0.5f, 20.0f});
  ground.AddComponent<bp::BoxCollider>().SetSize({60.0f, 1.0f, 120.0f});
}

void AddCharacters(bp::Scene& scene, const WeaponCatalog& weapons) {
  const std::vector<GunRack::Model> guns = GunModels(weapons, false);
  AddCharacter<MainPlayer>(scene, 0, guns);
  for (int index = 1; index < PlayerHolder::MAX_CHARACTER_COUNT; ++index) {
    AddCharacter<AIPlayer>(scene, index, guns);
  }
}

}  // namespace content::scenes
