#pragma once
// What a character asks of the tournament that fields it: whether it takes part, its
// identity and shield, and leaving the field when it dies. The tournament sits above the
// characters, so its roster and level data implement these and provide themselves through
// Core::Provided.

#include "characters/CharacterIdentity.h"

class BasePlayer;

class CharacterRoster {
 public:
  virtual bool TakesPart(const BasePlayer& player) const = 0;
  // Eliminated; null is ignored.
  virtual void DeactivatePlayer(BasePlayer* player) = 0;

 protected:
  ~CharacterRoster() = default;
};

class CharacterIdentities {
 public:
  virtual CharacterIdentity GetIdentity(int index) const = 0;
  virtual bool DoesAIHaveShield(int index) const = 0;

 protected:
  ~CharacterIdentities() = default;
};
