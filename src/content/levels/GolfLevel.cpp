// The golf ball, struck from its tee.

#include "content/balls/BallModels.h"
#include "content/levels/LevelContent.h"

namespace content::levels {

LevelContent GolfLevel(const WeaponCatalog&) {
  return {MainGame::Management::MinigameType::Golf, BuildGolfBall};
}

}  // namespace content::levels
