/*
 * Finds gun models through the weapon map, which gets this object's transform; the current weapon
 * is the player's, whatever `isAI` says.
 */
#include "mechanics/WeaponHolder.h"

#include "mechanics/Rifle.h"
#include "platform/engine/GameObject.h"
#include "progress/GameDataX.h"

Rifle* WeaponHolder::GetCurrentWeapon(bool /*isAI*/) {
  return GetWeapon(GameDataX::PlayerData::CurrentWeapon());
}

Rifle* WeaponHolder::GetWeapon(const Weapon* weapon) {
  return weaponMap.Get(weapon, GetTransform());
}

void WeaponHolder::SetGolfClubActive() {
  if (auto* club = golfClub.Get()) club->SetActive(true);
}
