/*
 * Looks up a weapon's index and cost in the catalogue singleton, and hands a collected weapon that
 * is still locked to the provided reward sink.
 */
#include "progress/Weapon.h"

#include "core/Provided.h"
#include "progress/GameDataX.h"
#include "progress/WeaponContainer.h"
#include "progress/WeaponRewardSink.h"

int Weapon::Index() const {
  const WeaponContainer* catalogue = WeaponContainer::Instance();
  return catalogue ? catalogue->GetIndexOfWeapon(*this) : -1;
}

int Weapon::Cost() const {
  const WeaponContainer* catalogue = WeaponContainer::Instance();
  return catalogue ? catalogue->GetCostOfWeapon(*this) : 0;
}

void Weapon::OnCollected() const {
  if (GameDataX::WeaponProgress::IsWeaponUnlocked(*this)) return;
  // With no sink provided nothing happens, and the weapon stays locked.
  if (auto* popup = Core::Provided<WeaponRewardSink>::Get()) popup->AddWeapon(*this);
}
