// The boss level plays with the shooting level's gun.

#include "content/levels/LevelContent.h"

namespace content::levels {

LevelContent BossLevel(const WeaponCatalog& weapons) {
  LevelContent boss = ShootingLevel(weapons);
  boss.type = MainGame::Management::MinigameType::BossLevel;
  return boss;
}

}  // namespace content::levels
