#pragma once
// What the main player's hitting behaviours ask of the round above them: the camera views,
// the shooting screen, the level being played and the round's notices. The game manager
// implements it and provides itself through Core::Provided.

#include "core/GameState.h"
#include "platform/engine/Event.h"

enum class HittingView { FollowCam, ShootingUnfocused, ShootingFPS, ShootingTPS, BallCam };

class HittingStage {
 public:
  virtual void ShowHittingView(HittingView view) = 0;
  // The shooting onboarding and the shooting screen with its crosshair.
  virtual void ShowShootingScreen() = 0;
  // The shooter reached the tool: the runners refresh their speed.
  virtual void ToolPicked() = 0;
  // Raised by ToolPicked.
  virtual bp::Event<>& GunPicked() = 0;
  virtual MainGame::Management::MinigameType MinigameOfTheRound() const = 0;
  // The bottle chose the main player this round.
  virtual bool MainPlayerShoots() const = 0;
  // Raised when a run-out of ammunition has ended the round's shooting.
  virtual bp::Event<>& AmmoRanOut() = 0;

 protected:
  ~HittingStage() = default;
};
