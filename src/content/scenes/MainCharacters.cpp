// The ground the characters walk on and the ten characters round the bottle: the dressed
// character rig, walking by its capsule on the "Player" layer, each seat in a look of its own
// until its identity dresses it, its name over its head.

#include <array>
#include <string>
#include <type_traits>

#include "characters/AIPlayer.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/MainPlayer.h"
#include "content/characters/CharacterBuilder.h"
#include "content/scenes/MainSceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "tournament/PlayerHolder.h"

namespace content::scenes {

namespace {

template <typename Player>
void AddCharacter(bp::Scene& scene, int index) {
  bp::GameObject& character = scene.CreateObject("Player" + std::to_string(index));
  BuildCharacter(character, PartyLook(index));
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
  if constexpr (std::is_same_v<Player, MainPlayer>) {
    AddTargetIndicator(player);
    AddPlayerMarker(player);
  }
}

}  // namespace

void AddGround(bp::Scene& scene) {
  bp::GameObject& ground = scene.CreateObject("Ground");
  ground.SetLayer(bp::Layers::kGround);
  ground.GetTransform().SetPosition({0.0f, -0.5f, 20.0f});
  ground.AddComponent<bp::BoxCollider>().SetSize({60.0f, 1.0f, 120.0f});
}

void AddCharacters(bp::Scene& scene) {
  AddCharacter<MainPlayer>(scene, 0);
  for (int index = 1; index < PlayerHolder::MAX_CHARACTER_COUNT; ++index) {
    AddCharacter<AIPlayer>(scene, index);
  }
}

}  // namespace content::scenes
