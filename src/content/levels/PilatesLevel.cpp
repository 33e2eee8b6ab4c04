// The big pilates ball, kicked at the runners.

#include "content/balls/BallModels.h"
#include "content/levels/LevelContent.h"

namespace content::levels {

LevelContent PilatesLevel(const WeaponCatalog&) {
  return {MainGame::Management::MinigameType::PilatesKicking, BuildPilatesBall};
}

}  // namespace content::levels
