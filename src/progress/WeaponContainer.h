#pragma once
// The weapon catalogue, in unlock order; position 0 is the starting weapon. At most
// GameDataX::WeaponProgress::kUnlockSlots weapons, one per stored unlock flag, each with a
// price in `costs` at the same position.

#include <memory>
#include <string>
#include <vector>

#include "core/ComponentSingleton.h"
#include "progress/Weapon.h"

class WeaponContainer final : public Core::Utils::tamsel::ComponentSingleton<WeaponContainer> {
 public:
  std::vector<std::shared_ptr<const Weapon>> weapons;
  // The weapons that may be lent for one round.
  std::vector<std::shared_ptr<const Weapon>> tryableWeapons;
  std::vector<int> costs;

  const std::vector<std::shared_ptr<const Weapon>>& Weapons() const { return weapons; }
  // The weapon at index i; the starting weapon when there is none (null for an empty
  // catalogue).
  const Weapon* GetWeaponOfIndex(int i) const;
  // -1 when the weapon is not in the catalogue.
  int GetIndexOfWeapon(const Weapon& weapon) const;
  // 0 for a weapon outside the catalogue.
  int GetCostOfWeapon(const Weapon& weapon) const;
  // The first weapon of that name; the starting weapon (and an error) when there is none.
  const Weapon* GetWeapon(const std::string& name) const;
  // A tryable weapon neither tried nor unlocked, changing with the games won; none when
  // every one has been tried or unlocked.
  const Weapon* GetCurrentTryableWeapon() const;
};
