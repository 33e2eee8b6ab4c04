#pragma once
// Gun models of primitives, one per weapon look, with a Rifle that fires the game's bullet
// from the muzzle at the barrel's tip.

#include <vector>

#include "content/weapons/GunLook.h"
#include "content/weapons/WeaponData.h"
#include "mechanics/GunRack.h"
#include "platform/engine/Instantiate.h"

class Rifle;

namespace content {

// The model under `root` and its Rifle; a display-only model never fires.
Rifle& BuildGun(bp::GameObject& root, const GunLook& look, bool onlyModel);
bp::Template GunTemplate(const GunLook& look, bool onlyModel);
// A model of every catalogue weapon, for a weapon holder or the gun at the hitting spot.
std::vector<GunRack::Model> GunModels(const WeaponCatalog& catalog, bool onlyModel);
// The gun lying at the hitting spot, showing one of `models`.
bp::Template GunPickupTemplate(std::vector<GunRack::Model> models);

}  // namespace content
