// The nest of eggs, thrown one by one.

#include "content/levels/LevelContent.h"
#include "content/weapons/EggNest.h"

namespace content::levels {

LevelContent EggThrowingLevel(const WeaponCatalog&) {
  return {MainGame::Management::MinigameType::EggThrowing, BuildEggNest};
}

}  // namespace content::levels
