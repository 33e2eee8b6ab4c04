#include "progress/WeaponContainer.h"

const Weapon* WeaponContainer::GetWeaponOfIndex(int i) const {
  if (weapons.empty()) return nullptr;
  const bool inRange = i >= 0 && i < static_cast<int>(weapons.size());
  return weapons[inRange ? static_cast<std::size_t>(i) : 0].get();
}

int WeaponContainer::GetIndexOfWeapon(const Weapon& weapon) const {
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (weapons[i].get() == &weapon) return static_cast<int>(i);
  }
  return -1;
}
