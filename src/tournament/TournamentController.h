#pragma once
// The round cycle: starting a round, ending it, the outcome of each round by who shot, the
// finish checks, and winning or losing the tournament. One per round scene; the counters
// that carry a tournament across the reloads are static.
//
// Every entry point that decides a round (EndTheRound, OnRunningLost, OnAIDied,
// OnFinishCrossed, NoOneShot) returns at once once IsGameContinuing is false, so the first
// deciding event wins and later ones change nothing.

#include <chrono>
#include <vector>

#include "core/GameServices.h"
#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subscription.h"
#include "tournament/RewardedOffer.h"

class AIPlayer;
class BasePlayer;

class TournamentController final : public bp::Component {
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
  // What the banner was last told; it outlives the round's scene as the banner does.
  static inline bool BannerShown = false;

  // GamesWon × 1000 + Round + 1000.
  static int FormattedLevel();
  // GamesWon + 1.
  static int Game();
  // The scene's level kind; Shooting when no minigame manager is loaded.
  static MainGame::Management::MinigameType CurrentMinigame();
  // The round's spin state.
  static MainGame::Management::GameState CurrentState();

  // Back to the values of a fresh start, for tests that play several tournaments.
  static void ResetStatics();

  void OnCreate() override;
  void OnDestroy() override;

  // The round cycle.
  void StartTheRound();
  void EndTheRound(float delay);
  void OnRunningWon();
  void OnRunningLost();
  void OnShootingWon();
  void OnShootingLost(bool isAmmoRanOut);
  void OnFail();
  void OnTournamentWon();

  // Deaths, crossings and the watchdog of a round the main player shoots.
  void OnAIDied(AIPlayer& ai);
  void OnFinishCrossed();
  void NoOneShot();
  void StartTheFinishCheck();
  bp::Routine FinishCheck(float startDelay);

  // The main player's ammunition ran out with the round open: infinite ammunition is
  // offered (once per round; once declined, never again in the tournament when the remote
  // mode says so), with the runners held still while the popup counts down.
  void ShowAmmoRanOut();
  void OnAmmoRanOut(float delay);

  // The offers for a rewarded advertisement (TournamentOffers.cpp). Each is open at most
  // once at a time; a tap while one is open does nothing.
  void OnClickedContinue();
  void OnFailPrevented();
  void OnClickSkipLevel();
  void OnContinueWithInfiniteAmmo();
  void OnSkipInfiniteAmmoEndgame();
  void ShowBannerAds(bool willShow);
  void SendReviveButtonClickEvent() const;
  void SendSkipReviveButtonClickEvent() const;
  void SendSkipLevelButtonClickEvent() const;
  void SendSkipSkipLevelButtonClickEvent() const;
  bool IsOfferOpen() const { return offer.IsOpen(); }

  std::vector<BasePlayer*> ActivePlayers() const;
  int RemainingAI() const { return static_cast<int>(ActivePlayers().size()) - 1; }
  bool IsTournamentWon() const;
  // Minutes since the round started.
  float PastTime() const;
  // The tournament's end is already in the saved statistics (a round event sent after it
  // must not count it again).
  bool TournamentEndCounted() const { return tournamentEndCounted; }

  // Per scene load.
  bool IsGameContinuing = true;
  int diedAICount = 0;
  int crossedCount = 0;
  std::chrono::system_clock::time_point roundStartTime;
  bp::RoutineHandle finishCheck;
  bool isAmmoRanOutShown = false;

  // Seconds between a decided round and the reload.
  static constexpr float kRoundEndDelay = 3.0f;
  static constexpr float kFinishCheckDelay = 3.0f;
  static constexpr float kFinishCheckInterval = 2.0f;
  static constexpr int kFinishCheckPolls = 1000;
  // Real seconds the finish check lets a last bullet land before it calls the run-out.
  static constexpr float kAmmoCheckGrace = 1.0f;
  // Seconds of real time before the podium, and between the podium and the leaderboard.
  static constexpr float kTournamentEndDelay = 2.0f;
  static constexpr float kLeaderboardDelay = 1.0f;
  // How long the leaderboard stays before the menu returns, in real seconds.
  static constexpr float kLeaderboardSeconds = 3.0f;
  // Real seconds from the main player's death to the continue offer, and from a panel to
  // its give-up button.
  static constexpr float kContinueOfferDelay = 1.0f;
  static constexpr float kGiveUpButtonDelay = 2.0f;
  // Real seconds before the view goes first-person once infinite ammunition is granted.
  static constexpr float kInfiniteAmmoViewDelay = 0.5f;
  // The runners' animation slows by this much while the ammunition offer is up.
  static constexpr float kFrozenAnimationDivisor = 10.0f;

 private:
  bool tournamentEndCounted = false;
  // The round is finally lost: no offer of this scene can take it back.
  bool finallyLost = false;
  // The runners were held still for the ammunition offer.
  bool runnersFrozen = false;

  void FirstRoundStep();
  void StopTheShooter();
  void OnTournamentLost(float delay);
  void OnTournamentEnd(float delay);
  bp::Routine EndingRoutine(float delay);
  void ListenToCharacters();
  void ListenToShots();
  void BindBannerToScreens();
  bp::Routine AmmoRanOutRoutine();
  int MainPlayerAmmo() const;
  bp::Routine ContinueOffer();
  bp::Routine HideTheShooterForFirstPerson();
  void FreezeAIRunners();
  void ReleaseAIRunners();
  void GrantInfiniteAmmo();
  void OnInfiniteAmmoOfferEnd(bool paid);
  void OnContinueOfferEnd(bool paid);
  // The revive or the level skip: `onPaid` once its advertisement has paid and closed.
  void OfferAfterDeath(const char* placement, const char* logPrefix,
                       void (TournamentController::*onPaid)());
  void ShowRewarded(const char* placement, bool wait500ms, const char* logPrefix,
                    void (TournamentController::*onReward)(),
                    void (TournamentController::*onEnd)(bool paid));

  // Analytics: every event but the start ones is skipped while the bottle spins.
  EventsAndAnalytics* RoundEventSink() const;
  void SendLevelCompleted(bool ending) const;
  void SendLevelFailed(bool ending) const;
  void SendGameCompleted() const;
  void SendGameFailed() const;

  // Copied from the dependency holder when created; any may be missing.
  bp::Ref<Core::Audio::AudioManager> audioManager;
  bp::Ref<EventsAndAnalytics> eventsAndAnalytics;
  bp::Ref<MainGame::Management::GameManager> gameManager;
  bp::Ref<MainPlayer> mainPlayer;
  bp::Ref<MainGame::Management::MinigameManager> minigameManager;
  bp::Ref<MusicPlayer> musicPlayer;
  bp::Ref<PlayerHolder> playerHolder;
  bp::Ref<UIManager> uiManager;
  bp::rx::Subscription lastBulletLanded;
  bp::rx::Subscription killCamRequested;
  bp::ListenerId screenListener = 0;
  bp::RoutineHandle ammoRanOut;
  RewardedOffer offer;
  void (TournamentController::*afterDeathReward)() = &TournamentController::OnFailPrevented;
};
