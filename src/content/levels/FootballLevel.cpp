// The football, kicked at the runners.

#include "content/balls/BallModels.h"
#include "content/levels/LevelContent.h"

namespace content::levels {

LevelContent FootballLevel(const WeaponCatalog&) {
  return {MainGame::Management::MinigameType::FootballKicking, BuildFootball};
}

}  // namespace content::levels
