#pragma once
// The gun mount in a character's hand: a gun model per catalogue weapon, and the golf club.
// The AI shooters carry the same gun as the player.

#include "mechanics/GunRack.h"
#include "platform/engine/Component.h"

class WeaponHolder final : public bp::Component {
 public:
  // The gun of the player's equipped weapon (the main player's temporary weapon joins with
  // the shop).
  Rifle* GetCurrentWeapon(bool isAI);
  // The gun model of `weapon`, hidden until shown; null for no weapon.
  Rifle* GetWeapon(const Weapon* weapon);
  void SetGolfClubActive();

  // Set with the scene: the models of every catalogue weapon, and the club.
  GunRack weaponMap;
  bp::Ref<bp::GameObject> golfClub;
};
