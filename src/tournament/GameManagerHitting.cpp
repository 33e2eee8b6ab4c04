// The game manager as the stage of the main player's hitting behaviours: their camera
// views and the shooting screen.

#include <limits>

#include "core/EventBroker.h"
#include "core/LevelKinds.h"
#include "core/MoneyEvents.h"
#include "gameui/UIManager.h"
#include "tournament/BottleSpinner.h"
#include "tournament/CameraManager.h"
#include "tournament/GameManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/TournamentController.h"

namespace MainGame::Management {

namespace {

// Maps the hitting behaviours' own view names to camera views, so that they need not know the
// camera manager. A new HittingView needs its case here, or it falls through to the follow view.
Core::CameraView ViewOf(HittingView view) {
  switch (view) {
    case HittingView::FollowCam:
      return Core::CameraView::FollowCam;
    case HittingView::ShootingUnfocused:
      return Core::CameraView::ShootingUnfocused;
    case HittingView::ShootingFPS:
      return Core::CameraView::ShootingFPS;
    case HittingView::ShootingTPS:
      return Core::CameraView::ShootingTPS;
    case HittingView::BallCam:
      return Core::CameraView::BallCam;
  }
  return Core::CameraView::FollowCam;
}

}  // namespace

void GameManager::ShowHittingView(HittingView view) {
  Core::ActivateRoundCamera(ViewOf(view));
}

void GameManager::ShowShootingScreen() {
  if (auto* ui = uiManager.Get()) {
    ui->ShowShootingOnboarder();
    ui->ActivateGroup(UIGroupController::Group::Shooting);
  }
}

MinigameType GameManager::MinigameOfTheRound() const {
  const auto* minigames = MinigameManager::Instance();
  // Without a minigame manager the round counts as a plain shooting level.
  return minigames ? minigames->currentMinigame : MinigameType::Shooting;
}

bool GameManager::MainPlayerShoots() const {
  return BottleSpinner::state == GameState::Hitting;
}

void GameManager::AddShotBonus(bool isHeadshot) {
  const MinigameType minigame = MinigameOfTheRound();
  if (!IsRifleLevel(minigame)) return;
  const auto* levelData = LevelDataManager::Instance();
  if (!levelData) return;
  // A level bonus of 20 gives 20 for a body shot and 60 for a headshot.
  const int bonus = levelData->MoneyBonusOnAIShot() * (isHeadshot ? 3 : 1);
  // A reference, so the sum below lands in the tournament's total itself. The test compares the
  // bonus with the room left instead of adding first: with 10 left below the maximum, a bonus of
  // 60 sets the total to the maximum.
  auto& total = TournamentController::headshotBonusGainedDuringLevel;
  // Money saturates instead of overflowing.
  total = bonus > std::numeric_limits<int>::max() - total ? std::numeric_limits<int>::max()
                                                          : total + bonus;
  if (isHeadshot) TournamentController::headshotCount += 1;
  // Published after the totals are updated, so a subscriber that reads them finds this shot
  // included. The event carries the shot's full bonus even when the total was capped.
  Core::Events::EventBroker::Publish(MainGame::Money::ShotBonusGained{bonus, isHeadshot});
}

}  // namespace MainGame::Management
