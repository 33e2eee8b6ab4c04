/*
 * Searches the weapon lists by position, object or name, and picks which weapon to lend next. Cost
 * goes through the index, so weapons and costs must stay in step.
 */
#include "progress/WeaponContainer.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "progress/GameDataX.h"

const Weapon* WeaponContainer::GetWeaponOfIndex(int i) const {
  if (weapons.empty()) return nullptr;
  const bool inRange = i >= 0 && i < static_cast<int>(weapons.size());
  return weapons[inRange ? static_cast<std::size_t>(i) : 0].get();
}

int WeaponContainer::GetIndexOfWeapon(const Weapon& weapon) const {
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    // Compared by address: a copy of a catalogue weapon is not found.
    if (weapons[i].get() == &weapon) return static_cast<int>(i);
  }
  return -1;
}

int WeaponContainer::GetCostOfWeapon(const Weapon& weapon) const {
  const int index = GetIndexOfWeapon(weapon);
  const bool priced = index >= 0 && index < static_cast<int>(costs.size());
  return priced ? costs[static_cast<std::size_t>(index)] : 0;
}

const Weapon* WeaponContainer::GetWeapon(const std::string& name) const {
  for (const auto& weapon : weapons) {
    // Name() is a localization key for weapons with a special name, so callers pass that key.
    if (weapon->Name() == name) return weapon.get();
  }
  bp::Log::Error("No Weapon with name : {}", name);
  return GetWeaponOfIndex(0);
}

const Weapon* WeaponContainer::GetCurrentTryableWeapon() const {
  std::vector<const Weapon*> untried;
  for (const auto& weapon : tryableWeapons) {
    if (!GameDataX::WeaponProgress::IsWeaponTried(*weapon) &&
        !GameDataX::WeaponProgress::IsWeaponUnlocked(*weapon)) {
      untried.push_back(weapon.get());
    }
  }
  if (untried.empty()) return nullptr;
  const int gamesWon = std::max(GameDataX::Statistics::GamesWon(), 0);
  // With 3 candidates and 7 games won the pick is position 1; the list shrinks as weapons are
  // tried, which shifts the picks.
  return untried[static_cast<std::size_t>(gamesWon) % untried.size()];
}
