#pragma once
// The scenes sit below the bot and cannot name it: the game hands Boot a hook
// (GameSceneOptions::addToBoot) that adds the bot among Boot's objects.

#include <cstdio>
#include <functional>

#include "autoplay/BotSkill.h"

namespace bp {
class Scene;
}

namespace autoplay {

struct BotOptions {
  // After this many finished tournaments (0: never), `done` runs.
  int tournaments = 0;
  std::function<void()> done;
  // Where the bot's lines go.
  std::FILE* output = stdout;
  BotSkill skill = BotSkill::Expert;
  // A tally line after each tournament, for balancing runs (AutoplayBot::tallyAtMenu).
  bool tally = false;
};

// The hook that adds the bot, set up with `options`, to Boot.
std::function<void(bp::Scene&)> BotForBoot(BotOptions options);

}  // namespace autoplay
