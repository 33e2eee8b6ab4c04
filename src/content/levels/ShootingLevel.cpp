// The plain shooting level: the gun on its stand, showing the player's weapon.

#include "content/levels/LevelContent.h"
#include "content/weapons/GunModels.h"

namespace content::levels {

LevelContent ShootingLevel(const WeaponCatalog& weapons) {
  return {MainGame::Management::MinigameType::Shooting,
          GunPickupTemplate(GunModels(weapons, true))};
}

}  // namespace content::levels
