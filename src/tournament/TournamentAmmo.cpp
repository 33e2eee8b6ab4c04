// The tournament controller and the main player's ammunition: the last bullet's landing,
// the close-up on its kill, the infinite-ammunition offer and the end of a round whose
// ammunition ran out.

#include "characters/MainPlayer.h"
#include "core/DependencyHolder.h"
#include "core/EventBroker.h"
#include "core/Provided.h"
#include "gameui/InfiniteAmmoCountdown.h"
#include "gameui/UIManager.h"
#include "mechanics/ShootingBehaviour.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progress/RemoteConfig.h"
#include "tournament/CameraManager.h"
#include "tournament/GameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/TournamentController.h"

using Core::Events::EventBroker;

// Turns the landing of the main player's last bullet into an offer of more ammunition or the end
// of the round. The shot event reaches ShowAmmoRanOut, which starts AmmoRanOutRoutine; that
// routine leaves the round alone, ends it through OnAmmoRanOut, counts the offer as declined, or
// opens the popup and freezes the runners. OnAmmoRanOut books the outcome first and calls
// EndTheRound last.
void TournamentController::ListenToShots() {
  lastBulletLanded = EventBroker::Subscribe<MainGame::Shots::LastBulletLanded>(
      [this](const MainGame::Shots::LastBulletLanded&) {
        if (IsGameContinuing && !Owner().IsBeingDestroyed()) ShowAmmoRanOut();
      });
  killCamRequested = EventBroker::Subscribe<MainGame::Shots::KillCamRequested>(
      [](const MainGame::Shots::KillCamRequested& request) {
        auto* holder = DependencyHolder::Instance();
        auto* cameras = holder ? holder->CameraManager() : nullptr;
        if (auto* target = request.target.Get(); target && cameras) {
          cameras->ZoomInSlowMotionTo(target->GetTransform());
        }
      });
}

int TournamentController::MainPlayerAmmo() const {
  const auto* player = mainPlayer.Get();
  const auto* rifle = player ? player->GetComponent<ShootingBehaviour>() : nullptr;
  // Without a player or rifle the answer is kRoundsPerRound, not 0, so a missing component does
  // not read as ammunition run out.
  return rifle ? rifle->remainingAmmo : HittingBehaviour::kRoundsPerRound;
}

void TournamentController::ShowAmmoRanOut() {
  // While the flag is set, a repeated call starts no second routine and so no second popup.
  if (isAmmoRanOutShown) return;
  isAmmoRanOutShown = true;
  ammoRanOut = StartRoutine(AmmoRanOutRoutine());
}

bp::Routine TournamentController::AmmoRanOutRoutine() {
  if (auto* player = mainPlayer.Get()) player->SetCharacterVisible(true);
  auto* holder = DependencyHolder::Instance();
  if (auto* cameras = holder ? holder->CameraManager() : nullptr) {
    cameras->ActivateCamera(Core::CameraView::ShootingUnfocused);
  }
  co_await bp::NextFrame();
  const auto* roster = playerHolder.Get();
  // Asked only after the frame's wait, so a kill booked in between still counts; with every AI
  // dead there is nothing to offer.
  if (roster && roster->AreAllAIsDead()) co_return;
  if (SkippedInfAmmoEndGame && RemoteConfig::infAmmoInRound == 1) {
    OnAmmoRanOut(kRoundEndDelay);
    co_return;
  }
  auto* ui = uiManager.Get();
  if (!ui || !Core::Provided<InfiniteAmmoCountdown>::Get()) {
    // No popup in this scene to ask with: the offer counts as declined.
    OnSkipInfiniteAmmoEndgame();
    co_return;
  }
  ui->ActivateGroup(UIGroupController::Group::NoAmmo);
  FreezeAIRunners();
}

void TournamentController::OnAmmoRanOut(float delay) {
  if (!IsGameContinuing) return;
  // Slow motion may still be on from a close-up, so time scale and physics step both go back to
  // normal before the outcome shows.
  bp::Time::SetScale(1.0f);
  bp::Time::SetFixedStep(bp::Time::kDefaultFixedStep);
  if (auto* ui = uiManager.Get()) ui->ActivateGroup(UIGroupController::Group::Shooting);
  if (auto* game = gameManager.Get()) game->TriggerAmmoRanOutEvent();
  // One kill is enough: a diedAICount of 0 loses the round, 1 or more wins it.
  if (diedAICount <= 0) {
    OnShootingLost(true);
  } else {
    OnShootingWon();
  }
  EndTheRound(delay);
}
