/*
 * Installs a fresh store for each test and builds catalogues whose items are named or numbered by
 * position.
 */
#pragma once
// An engine, an in-memory settings store behind GameDataX, and small catalogues on demand.

#include <memory>

#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "progress/OutfitContainer.h"
#include "progress/WeaponContainer.h"
#include "support/EngineFixture.h"

namespace bp::test {

class ProgressFixture : public EngineFixture {
 protected:
  // GameDataX is handed a pointer to a member. This body runs after the store is constructed, and
  // the destructor's body runs before it is destroyed, so the pointer is withdrawn in time.
  ProgressFixture() { GameDataX::SetStore(&store); }
  ~ProgressFixture() override { GameDataX::SetStore(nullptr); }

  WeaponContainer& Weapons(int count) {
    auto& catalogue = Create("Weapons").AddComponent<WeaponContainer>();
    for (int i = 0; i < count; ++i) {
      auto weapon = std::make_shared<Weapon>();
      // Tests look weapons up by this name, and the trial keys contain it.
      weapon->name = "Weapon " + std::to_string(i);
      catalogue.weapons.push_back(weapon);
    }
    return catalogue;
  }

  OutfitContainer& Outfits(int count) {
    auto& catalogue = Create("Outfits").AddComponent<OutfitContainer>();
    for (int i = 0; i < count; ++i) {
      auto outfit = std::make_shared<Outfit>();
      outfit->index = i;
      catalogue.outfits.push_back(outfit);
    }
    return catalogue;
  }

  MemorySettingsStore store;
};

}  // namespace bp::test
