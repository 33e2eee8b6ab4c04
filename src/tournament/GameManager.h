#pragma once
// Runs first in every load of the round scene: refreshes the dependency holder, then shows
// the menu when no tournament is running or starts the next round at once.

#include <vector>

#include "characters/CharacterRoster.h"
#include "characters/Difficulty.h"
#include "core/ComponentSingleton.h"
#include "core/GameServices.h"
#include "mechanics/HittingStage.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace MainGame::Management {

class GameManager final : public Core::Utils::tamsel::ComponentSingleton<GameManager>,
                          public HittingStage,
                          public IDifficultySource,
                          public TournamentTally {
 public:
  // Before every other scene service, so that they read a refreshed holder.
  static constexpr int kExecutionOrder = -1000;
  int ExecutionOrder() const override { return kExecutionOrder; }

  void OnCreate() override;
  void OnStart() override;

  void LoadTheMenu();
  // Reloads the round scene after `delay` real seconds; an interstitial may come first.
  void ReloadScene(float delay, bool showAds);
  void TriggerGunPickedEvent() { OnGunPicked.Invoke(); }
  void TriggerAmmoRanOutEvent() { OnAmmoRanOut.Invoke(); }
  void TriggerSlowMotionForSeconds(float seconds);
  // One of the five tiers by percentages (beginner to legendary).
  const Difficulty& GetDifficulty(int beginnerProb, int easyProb, int mediumProb, int hardProb,
                                  int legendaryProb) const;
  const Difficulty& GetDifficulty(const DifficultyWeights& weights) const override;
  int DieOrReviveCount() const override;
  int ReviveCount() const override;
  int AIKillsThisRound() const override;
  // Only in the rifle levels: the level's bonus per AI shot, tripled and counted for a
  // headshot, into the tournament's headshot totals.
  void AddShotBonus(bool isHeadshot) override;
  int RoundOfTournament() const override;
  void MarkRanInTournament() override;

  // Beginner to legendary, set with the scene.
  std::vector<Difficulty> difficulties;

  // What the main player's hitting behaviours ask of the round.
  void ShowHittingView(HittingView view) override;
  void ShowShootingScreen() override;
  void ToolPicked() override { TriggerGunPickedEvent(); }
  bp::Event<>& GunPicked() override { return OnGunPicked; }
  MinigameType MinigameOfTheRound() const override;
  bool MainPlayerShoots() const override;
  bp::Event<>& AmmoRanOut() override { return OnAmmoRanOut; }

  bp::Event<> OnGameLoaded;
  bp::Event<> OnGunPicked;
  bp::Event<> OnAmmoRanOut;

  // The first tournament ever lost: the next reload skips the interstitial once.
  bool isFirstDie = false;
  // The main player's death handler takes only the first death of a round.
  bool IsAnyPlayerDied = false;

  static constexpr float kNormalScale = 1.0f;
  static constexpr float kSlowScale = 0.33f;

 private:
  bp::Routine SlowMotion(float seconds);
  bp::Routine EaseTimeScale(float toward, float seconds);

  bp::Ref<MapManager> mapManager;
  bp::Ref<MusicPlayer> musicPlayer;
  bp::Ref<PlayerHolder> playerHolder;
  bp::Ref<TournamentController> tournamentController;
  bp::Ref<UIManager> uiManager;
  bp::RoutineHandle slowMotion;
};

}  // namespace MainGame::Management
