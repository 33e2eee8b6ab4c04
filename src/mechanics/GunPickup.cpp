/*
 * Swaps the gun on show by hiding all built models before showing one.
 */
#include "mechanics/GunPickup.h"

#include "mechanics/Rifle.h"
#include "platform/engine/GameObject.h"

void GunPickup::SetModel(const Weapon* weapon) {
  rifleModels.HideAll();
  shown = rifleModels.Get(weapon, GetTransform());
  if (auto* model = shown.Get()) model->Owner().SetActive(true);
}
