#pragma once
// What a character asks of the tournament that fields it: whether it takes part, its
// identity and shield, and leaving the field when it dies. The tournament sits above the
// characters, so its roster and level data implement these and provide themselves through
// Core::Provided.

#include <vector>

#include "characters/CharacterIdentity.h"

class BasePlayer;

class CharacterRoster {
 public:
  virtual bool TakesPart(const BasePlayer& player) const = 0;
  // The characters still in the tournament, the main player first when he is.
  virtual std::vector<BasePlayer*> ActivePlayers() const = 0;
  // Eliminated; null is ignored.
  virtual void DeactivatePlayer(BasePlayer* player) = 0;

 protected:
  ~CharacterRoster() = default;
};

// What the characters read of the tournament and tell it: the main player's deaths plus
// revives, the revives alone and the AI players shot by AI shooters this round (an AI
// shooter aims by them), the round count, and that he has run. A dying AI adds the money
// bonus of a shot the main player made (three times it for a headshot).
class TournamentTally {
 public:
  virtual int DieOrReviveCount() const = 0;
  virtual int ReviveCount() const = 0;
  virtual int AIKillsThisRound() const = 0;
  virtual void AddShotBonus(bool isHeadshot) = 0;
  // Rounds started in this tournament; 0 while none runs.
  virtual int RoundOfTournament() const = 0;
  virtual void MarkRanInTournament() = 0;

 protected:
  ~TournamentTally() = default;
};

class CharacterIdentities {
 public:
  virtual CharacterIdentity GetIdentity(int index) const = 0;
  virtual bool DoesAIHaveShield(int index) const = 0;
  // The AI's shield stopped a shot; it runs without one from now on.
  virtual void OnAIsShieldShot(int index) = 0;

 protected:
  ~CharacterIdentities() = default;
};
