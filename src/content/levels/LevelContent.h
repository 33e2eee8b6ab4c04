#pragma once
// What each level kind brings to the round scene, from one file per kind: the prank tool
// put in front of the bottle. The rest of a kind is data: its row in LevelKinds and its map
// in maps.json.

#include <vector>

#include "content/weapons/WeaponData.h"
#include "core/GameState.h"
#include "platform/engine/Instantiate.h"

namespace content::levels {

struct LevelContent {
  MainGame::Management::MinigameType type = MainGame::Management::MinigameType::Shooting;
  bp::Template tool;
};

// One per level kind, each in its own file.
LevelContent ShootingLevel(const WeaponCatalog& weapons);
LevelContent BossLevel(const WeaponCatalog& weapons);
LevelContent FootballLevel(const WeaponCatalog& weapons);
LevelContent EggThrowingLevel(const WeaponCatalog& weapons);
LevelContent GolfLevel(const WeaponCatalog& weapons);
LevelContent PilatesLevel(const WeaponCatalog& weapons);

// Every level kind's content. The guns of the rifle levels show the catalogue's models.
std::vector<LevelContent> LevelContents(const WeaponCatalog& weapons);

}  // namespace content::levels
