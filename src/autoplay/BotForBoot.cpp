/*
 * Turns the options into a hook that adds a configured bot to the scene it is given; the hook
 * keeps its own copy of them, so the caller's may go away.
 */
#include "autoplay/BotForBoot.h"

#include "autoplay/AutoplayBot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace autoplay {

std::function<void(bp::Scene&)> BotForBoot(BotOptions options) {
  return [options = std::move(options)](bp::Scene& scene) {
    auto& bot = scene.CreateObject("AutoplayBot").AddComponent<AutoplayBot>();
    bot.tournamentsToPlay = options.tournaments;
    bot.done = options.done;
    bot.output = options.output;
    bot.skill = ProfileOf(options.skill);
    bot.tallyAtMenu = options.tally;
  };
}

}  // namespace autoplay
