/*
 * Prepares a store, cleared level statics, a roster and one level with three items of each kind,
 * and leaves the characters to the test. CreateCharacters is a separate call, so a test can change
 * the level first.
 */
#pragma once
// Ten bare characters (seat 0 the main player) with the roster and the level data, over an
// in-memory store. The characters have no rig; the model tolerates that.

#include <memory>
#include <vector>

#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"
#include "tournament/LevelDataManager.h"
#include "tournament/PlayerHolder.h"

namespace bp::test {

class RosterFixture : public EngineFixture {
 protected:
  RosterFixture() {
    GameDataX::SetStore(&store);
    LevelDataManager::ResetStatics();
    roster = &Create("Roster").AddComponent<PlayerHolder>();
    levelData = &Create("LevelData").AddComponent<LevelDataManager>();
    levelData->data.push_back(Level(3));
  }
  ~RosterFixture() override { GameDataX::SetStore(nullptr); }

  static LevelData Level(int itemsOfEach) {
    LevelData level;
    CharacterData& items = level.characterData;
    for (int i = 0; i < itemsOfEach; ++i) {
      // Each item is its own default-built object, so tests tell items apart by pointer.
      items.hairs.push_back(std::make_shared<Equippable::Hair>());
      items.shades.push_back(std::make_shared<Equippable::Shade>());
      items.clothes.push_back(std::make_shared<Equippable::ClothSet>());
    }
    // The three ranges do not overlap, so a drawn value shows its source: 3.5 can only be a
    // movement speed.
    items.shootingIntervalRange = {1.0f, 2.0f};
    items.movementSpeedRange = {3.0f, 4.0f};
    items.movementSpeedRangeForAIShooting = {5.0f, 6.0f};
    return level;
  }

  // Call once per test: a second call would append another full set and break the match between a
  // player's position and its index.
  void CreateCharacters() {
    players.push_back(&Create("Main").AddComponent<MainPlayer>());
    for (int i = 1; i < PlayerHolder::MAX_CHARACTER_COUNT; ++i) {
      auto& ai = Create("AI").AddComponent<AIPlayer>();
      ai.index = i;
      players.push_back(&ai);
    }
  }

  MemorySettingsStore store;
  PlayerHolder* roster = nullptr;
  LevelDataManager* levelData = nullptr;
  std::vector<BasePlayer*> players;
};

}  // namespace bp::test
