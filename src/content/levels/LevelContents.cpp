#include "content/levels/LevelContent.h"

namespace content::levels {

namespace {

// Listed by hand: a level file that registered itself from a static object would be dropped
// by the linker, since nothing else in the game refers to it.
using LevelFile = LevelContent (*)(const WeaponCatalog&);
constexpr LevelFile kLevelFiles[] = {ShootingLevel,    BossLevel, FootballLevel,
                                     EggThrowingLevel, GolfLevel, PilatesLevel};

}  // namespace

std::vector<LevelContent> LevelContents(const WeaponCatalog& weapons) {
  std::vector<LevelContent> contents;
  for (LevelFile level : kLevelFiles) contents.push_back(level(weapons));
  return contents;
}

}  // namespace content::levels
