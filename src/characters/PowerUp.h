#pragma once
// A pre-round boost of the main player, tied to the round role in which it takes effect.

#include "characters/BasePlayer.h"

struct PowerUp {
  enum class Effect { Shield = 0, InfiniteAmmo = 1 };

  BasePlayer::State usageState = BasePlayer::State::Running;
  Effect effect = Effect::Shield;
};
