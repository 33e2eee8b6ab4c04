#pragma once
// The weapon catalogue, in unlock order; position 0 is the starting weapon. At most
// GameDataX::WeaponProgress::kUnlockSlots weapons, one per stored unlock flag.

#include <memory>
#include <vector>

#include "core/ComponentSingleton.h"
#include "progress/Weapon.h"

class WeaponContainer final : public Core::Utils::tamsel::ComponentSingleton<WeaponContainer> {
 public:
  std::vector<std::shared_ptr<const Weapon>> weapons;

  const std::vector<std::shared_ptr<const Weapon>>& Weapons() const { return weapons; }
  // The weapon at index i; the starting weapon when there is none (null for an empty
  // catalogue).
  const Weapon* GetWeaponOfIndex(int i) const;
  // -1 when the weapon is not in the catalogue.
  int GetIndexOfWeapon(const Weapon& weapon) const;
};
