#pragma once
// The two pre-round boosts the offers grant, as the data gives them.

#include "characters/PowerUp.h"
#include "core/ComponentSingleton.h"

class PowerUpContainer final : public Core::Utils::tamsel::ComponentSingleton<PowerUpContainer> {
 public:
  PowerUp infAmmoPowerUp{BasePlayer::State::Hitting, PowerUp::Effect::InfiniteAmmo};
  PowerUp shieldPowerUp{BasePlayer::State::Running, PowerUp::Effect::Shield};
};
