#pragma once
// Records the round's phase and the level kind, and switches camera, UI and the main
// player when the phase machine enters a state. One per scene load; the level kind comes
// from the saved progress and the cycle set with the scene.

#include <vector>

#include "characters/BasePlayer.h"
#include "core/ComponentSingleton.h"
#include "core/GameState.h"
#include "gameui/MinigameInPlay.h"
#include "platform/engine/Routine.h"

class BottleSpinner;
class MainPlayer;
class PrankToolSpawner;

namespace MainGame::Management {

class MinigameManager final : public Core::Utils::tamsel::ComponentSingleton<MinigameManager>,
                              public MinigameInPlay {
 public:
  void OnCreate() override;

  MinigameType MinigameBeingPlayed() const override { return currentMinigame; }

  // The level kind of the player's progress: the cycle entry at GamesWon + skipped levels.
  MinigameType CurrentMinigameFromData() const;
  // The level kind in lower case ("shooting").
  std::string CurrentMinigameStr() const;

  void SetGameType(MinigameType minigame);
  void StartMinigame(GameState state);

  // Entry actions of the phase machine.
  void OnStartBottleSpinning();
  void OnStartHitting();
  void OnStartRunning();
  void SetCameraAndUI(GameState state);

  // Set with the scene: the cycle of level kinds (LevelCycle); the remote shooting mode
  // rewrites some of its entries.
  std::vector<MinigameType> minigamesOfLevels;

  GameState currentState = GameState::BottleSpin;
  MinigameType currentMinigame = MinigameType::FootballKicking;
  bp::Ref<BottleSpinner> bottleSpinner;
  bp::Ref<MainPlayer> mainPlayer;
  bp::Ref<PrankToolSpawner> prankToolSpawner;

  // How long the shooting mode may take to appear in the store, in real seconds.
  static constexpr double kShootingModeWait = 10.0;

 private:
  bp::Routine ApplyShootingMode();
  void SetMainPlayerState(BasePlayer::State state);
  void RewriteCycleForMode(int mode);
};

}  // namespace MainGame::Management
