/*
 * Draws the target of a shot and looks up the round's tool and map length. ChooseTarget sorts the
 * targets afresh on each call, so those gone since the capture drop out.
 */
#include "characters/AIShooterData.h"

#include "characters/MainPlayer.h"
#include "core/Map.h"
#include "core/RandomChoice.h"
#include "mechanics/IShootable.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "progress/GameDataX.h"

BasePlayer* AIShooterData::ChooseTarget(bool onlyThoseWhoCanDie) const {
  std::vector<BasePlayer*> opponents;
  BasePlayer* main = nullptr;
  for (const auto& target : targets) {
    BasePlayer* player = target.Get();
    if (!player || (onlyThoseWhoCanDie && !player->CanDie())) continue;
    if (player->index == 0) {
      if (!main) main = player;
    } else {
      opponents.push_back(player);
    }
  }
  // Nobody left to aim at ends the shooting.
  if (!main && opponents.empty()) return nullptr;
  while (true) {
    const int r = bp::Random::Range(0, 100);
    // The limit is 50, 30 and 10 for counts of 0, 1 and 2; from 3 on it is negative, and the main
    // player is returned only when no opponent is left. If he is gone, a low draw is repeated
    // until it lands on an opponent.
    if (r < 50 - 20 * dieOrReviveCount) {
      if (main) return main;
    } else {
      return opponents.empty() ? main : Core::Utils::tamsel::ListExtensions::GetRandom(opponents);
    }
  }
}

MainPlayer* AIShooterData::MainTarget() const {
  for (const auto& player : targets) {
    if (auto* main = dynamic_cast<MainPlayer*>(player.Get())) return main;
  }
  return nullptr;
}

namespace AIShooterRound {

IShootable* ToolOfTheRound() {
  const bp::GameObject* tool = PrankToolSpawner::tool.Get();
  return tool ? tool->GetComponentInChildren<IShootable>() : nullptr;
}

float MapLength() {
  const auto& map = GameDataX::PlayerData::CurrentMap;
  return map ? map->mapLength : content::Map{}.mapLength;
}

}  // namespace AIShooterRound
