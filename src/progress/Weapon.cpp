/*
 * Asks the live catalogue for position and price, with fixed answers while no catalogue exists.
 */
#include "progress/Weapon.h"

#include "progress/WeaponContainer.h"

int Weapon::Index() const {
  const WeaponContainer* catalogue = WeaponContainer::Instance();
  return catalogue ? catalogue->GetIndexOfWeapon(*this) : -1;
}

int Weapon::Cost() const {
  const WeaponContainer* catalogue = WeaponContainer::Instance();
  return catalogue ? catalogue->GetCostOfWeapon(*this) : 0;
}
