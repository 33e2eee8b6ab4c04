#pragma once
// The round cycle: starting a round, ending it, the outcome of each round by who shot, and
// winning or losing the tournament. One per round scene; the counters that carry a
// tournament across the reloads are static. The jobs around the cycle are its own parts,
// which see it only as a RoundCycle: the finish checks decide a round by kills and
// crossings, the continue and ammunition offers sell a second chance, the round analytics
// report it. The operations other code calls stay here and hand on to them.
//
// Every entry point that decides a round (EndTheRound, OnRunningLost, OnAIDied,
// OnFinishCrossed, NoOneShot) returns at once once IsGameContinuing is false, so the first
// deciding event wins and later ones change nothing.

#include <chrono>
#include <stack>
#include <string>
#include <vector>

#include "core/GameServices.h"
#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subscription.h"
#include "tournament/AmmoOffer.h"
#include "tournament/ContinueOffers.h"
#include "tournament/RewardedOffer.h"
#include "tournament/RoundAnalytics.h"
#include "tournament/RoundCycle.h"
#include "tournament/RoundFinishChecks.h"

class AIPlayer;
class BasePlayer;

class TournamentController final : public bp::Component, public RoundCycle {
 public:
  // Survive scene reloads; zero when the application starts (and after ResetStatics).
  static inline int Round = 0;
  static inline int ReviveCount = 0;
  static inline int DieCount = 0;
  static inline int mainPlayerConsecutiveShootCount = 0;
  static inline int mainPlayerConsecutiveShootingRoundCount = 0;
  static inline int mainPlayerConsecutiveRunningCount = 0;
  static inline int aiKillCountPerRound = 0;
  static inline bp::Ref<AIPlayer> CurrentShooterAI;
  static inline bool isWon = false;
  // The main player has run in a round of this tournament.
  static inline bool IsRanEverInTournament = false;
  static inline bool SkippedInfAmmoEndGame = false;
  static inline int headshotBonusGainedDuringLevel = 0;
  static inline int headshotCount = 0;

  // GamesWon × 1000 + Round + 1000.
  static int FormattedLevel();
  // GamesWon + 1.
  static int Game();
  // What a won level pays at its end: the money of its reward plus the tournament's shot
  // bonus (saturating).
  static int LevelMoneyBonus();
  // The scene's level kind; Shooting when no minigame manager is loaded.
  static MainGame::Management::MinigameType CurrentMinigame();
  // The round's spin state.
  static MainGame::Management::GameState CurrentState();
  // The tournament's counters as they stand, before any round scene has tallied anything.
  static RoundFacts TournamentFacts();

  // Back to the values of a fresh start, for tests that play several tournaments.
  static void ResetStatics();

  void OnCreate() override;
  void OnDestroy() override;

  // The round cycle.
  void StartTheRound();
  void EndTheRound(float delay) override;
  void OnRunningWon() override;
  void OnRunningLost();
  void OnShootingWon() override;
  void OnShootingLost(bool isAmmoRanOut) override;
  void OnFail() override;
  // The revive paid: the tournament goes on with the next round, the main player shielded.
  void OnFailPrevented() override;
  void OnTournamentWon() override;

  // Deaths, crossings and the watchdog of a round the main player shoots (RoundFinishChecks).
  void OnAIDied(AIPlayer& ai) { finishChecks.OnAIDied(ai); }
  void OnFinishCrossed() { finishChecks.OnFinishCrossed(); }
  void NoOneShot() { finishChecks.NoOneShot(); }
  void StartTheFinishCheck() { finishChecks.StartTheFinishCheck(); }

  // The ammunition ran out with the round open (AmmoOffer).
  void ShowAmmoRanOut() override { ammoOffer.ShowAmmoRanOut(); }
  void OnAmmoRanOut(float delay) { ammoOffer.OnAmmoRanOut(delay); }
  void OnContinueWithInfiniteAmmo() { ammoOffer.OnContinueWithInfiniteAmmo(); }
  void OnSkipInfiniteAmmoEndgame() { ammoOffer.OnSkipInfiniteAmmoEndgame(); }

  // The offers after the main player's death (ContinueOffers) and their panels' buttons.
  // Each offer is open at most once at a time; a tap while one is open does nothing.
  void OnClickedContinue() { continueOffers.OnClickedContinue(); }
  void OnClickSkipLevel() { continueOffers.OnClickSkipLevel(); }
  void SendReviveButtonClickEvent() const;
  void SendSkipReviveButtonClickEvent() const;
  void SendSkipLevelButtonClickEvent() const;
  void SendSkipSkipLevelButtonClickEvent() const;
  bool IsOfferOpen() const { return offer.IsOpen(); }

  std::vector<BasePlayer*> ActivePlayers() const override;
  int RemainingAI() const { return static_cast<int>(ActivePlayers().size()) - 1; }
  bool IsTournamentWon() const;
  // The tournament has ended in this scene, won or lost (isWon says which).
  bool TournamentEnded() const { return tournamentEndCounted; }
  // Minutes since the round started.
  float PastTime() const;
  RoundFacts Facts() const override;

  // Per scene load (the round's tallies are RoundCycle's).
  std::chrono::system_clock::time_point roundStartTime;

  // Seconds of real time before the podium, and between the podium and the leaderboard.
  static constexpr float kTournamentEndDelay = 2.0f;
  static constexpr float kLeaderboardDelay = 1.0f;
  // How long the leaderboard stays before the menu returns, in real seconds.
  static constexpr float kLeaderboardSeconds = 3.0f;

 private:
  bool tournamentEndCounted = false;
  bool finallyLost = false;

  // What the cycle's parts ask of it beyond the outcomes.
  bool IsFinallyLost() const override { return finallyLost; }
  void RestartTheFinishCheck() override { finishChecks.RestartTheFinishCheck(); }
  void CountMainPlayerKill() override { mainPlayerConsecutiveShootingRoundCount += 1; }
  void CountAIShooterKill() override { aiKillCountPerRound += 1; }
  void DeclineInfiniteAmmo() override { SkippedInfAmmoEndGame = true; }

  void FirstRoundStep();
  void StopTheShooter();
  // Shots of the main player's tool for this round's level.
  int MainPlayerShotCount() const;
  void OnTournamentLost(float delay);
  void OnTournamentEnd(float delay);
  bp::Routine EndingRoutine(float delay);
  void ListenToCharacters();
  void AnnounceTheShot(const AIPlayer& dead) const;
  // Character indexes, first place first.
  std::vector<int> FinalRanking() const;
  static std::stack<std::string> NamesOf(const std::vector<int>& ranking);
  void ShowThePodium(const std::vector<int>& ranking) const;
  void ListenToKillCam();

  // Copied from the dependency holder when created; any may be missing.
  bp::Ref<Core::Audio::AudioManager> audioManager;
  bp::Ref<MainGame::Management::GameManager> gameManager;
  bp::Ref<MainPlayer> mainPlayer;
  bp::Ref<MainGame::Management::MinigameManager> minigameManager;
  bp::Ref<MusicPlayer> musicPlayer;
  bp::Ref<PlayerHolder> playerHolder;
  bp::Ref<UIManager> uiManager;
  bp::rx::Subscription killCamRequested;

  // The round's one rewarded offer, shared by the continue and ammunition offers.
  RewardedOffer offer;
  RoundAnalytics analytics{*this};
  RoundFinishChecks finishChecks{*this, analytics, *this};
  AmmoOffer ammoOffer{*this, analytics, offer, *this};
  ContinueOffers continueOffers{*this, offer, *this};
};
