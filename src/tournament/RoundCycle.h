#pragma once
// The round cycle as the round's checks, offers and reports see it: the round's tallies and
// the outcome operations they call back. TournamentController implements it and owns them;
// they know only this, so none of them includes the controller and the controller's header
// is the only one that includes theirs.
//
// Every entry point that decides a round returns at once once IsGameContinuing is false,
// so the first deciding event wins and later ones change nothing.

#include <vector>

#include "tournament/TournamentValues.h"

class BasePlayer;

class RoundCycle {
 public:
  // Per scene load.
  bool IsGameContinuing = true;
  int diedAICount = 0;
  // Players who crossed the finish line.
  int crossedCount = 0;
  // The ammunition offer was already handled in this round.
  bool isAmmoRanOutShown = false;

  // Seconds between a decided round and the reload.
  static constexpr float kRoundEndDelay = 3.0f;

  // The outcomes; see TournamentController.
  virtual void EndTheRound(float delay) = 0;
  virtual void OnRunningWon() = 0;
  virtual void OnShootingWon() = 0;
  virtual void OnShootingLost(bool isAmmoRanOut) = 0;
  virtual void OnFail() = 0;
  virtual void OnFailPrevented() = 0;
  virtual void OnTournamentWon() = 0;
  // The round is finally lost: no offer of this scene can take it back.
  virtual bool IsFinallyLost() const = 0;

  // The finish check and the ammunition offer reach each other through the cycle.
  virtual void ShowAmmoRanOut() = 0;
  virtual void RestartTheFinishCheck() = 0;

  // The tournament's counters that a kill or a declined offer moves.
  virtual void CountMainPlayerKill() = 0;
  virtual void CountAIShooterKill() = 0;
  virtual void DeclineInfiniteAmmo() = 0;

  virtual std::vector<BasePlayer*> ActivePlayers() const = 0;
  virtual RoundFacts Facts() const = 0;

 protected:
  ~RoundCycle() = default;
};
