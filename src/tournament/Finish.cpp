/*
 * Registers the finish line in a shared reference, aims the follow camera at it and reports
 * crossings. The dependency holder's refresh event makes it look up the controller and camera
 * again, and the game manager's loaded event makes it aim again. What a crossing does depends on
 * the phase held in BottleSpinner::state.
 */
#include "tournament/Finish.h"

#include "characters/MainPlayer.h"
#include "core/DependencyHolder.h"
#include "core/ReferencePoints.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "tournament/BottleSpinner.h"
#include "tournament/CameraManager.h"
#include "tournament/GameManager.h"
#include "tournament/TournamentController.h"

using MainGame::Management::GameState;

void Finish::OnCreate() {
  ReferencePoints::finishLine = line ? line : bp::Ref<bp::GameObject>(&Owner());
  // Called once by hand, because a refresh that ran before the listener below was added would be
  // missed.
  RefreshReferences();
  if (auto* holder = DependencyHolder::Instance()) {
    refreshListener = holder->OnRefresh.AddListener([this] { RefreshReferences(); });
  }
}

void Finish::OnDestroy() {
  // The listener captures this object, so it must be gone from the holder before the object is.
  if (auto* holder = DependencyHolder::Instance())
    holder->OnRefresh.RemoveListener(refreshListener);
  // Clears the shared reference only if it still names this line; another finish may have
  // registered its own since.
  if (ReferencePoints::finishLine.Get() == (line ? line.Get() : &Owner()))
    ReferencePoints::finishLine.Reset();
}

void Finish::RefreshReferences() {
  const auto* holder = DependencyHolder::Instance();
  if (!holder) return;
  tournamentController = holder->TournamentController();
  cameraManager = holder->CameraManager();
  // The game manager goes with its scene, and the listener with it.
  if (auto* game = holder->GameManager())
    game->OnGameLoaded.AddListener([this] { RefreshCamLookAt(); });
}

void Finish::RefreshCamLookAt() {
  auto* cameras = cameraManager.Get();
  auto* view = cameras ? cameras->GetCamera(Core::CameraView::FollowCam) : nullptr;
  if (view && ReferencePoints::finishLine)
    view->SetLookAt(&ReferencePoints::finishLine->GetTransform());
}

void Finish::RefreshLiveCamLookAt() {
  auto* self = ReferencePoints::finishLine.Get();
  if (!self) return;
  // Each volume aims at the same shared line, so the result does not depend on which one comes
  // last.
  for (auto* finish : bp::FindAll<Finish>()) finish->RefreshCamLookAt();
}

void Finish::OnTriggerEnter(bp::Collider& other) {
  if (other.Owner().Layer() != bp::Layers::kPlayer) return;
  auto* controller = tournamentController.Get();
  auto* character = other.Owner().GetComponentInParent<BasePlayer>();
  if (!character) return;
  // While running, only the main player's crossing counts; other runners are ignored. While
  // hitting, whichever character crosses is reported.
  if (BottleSpinner::state == GameState::Running) {
    auto* main = dynamic_cast<MainPlayer*>(character);
    if (!main) return;
    main->OnFinishCrossed();
    if (controller) controller->OnFinishCrossed();
  } else if (BottleSpinner::state == GameState::Hitting) {
    if (controller) controller->OnFinishCrossed();
    // Safe from here; the runner's own navigation takes it clear of the line.
    character->canDie = false;
  }
}
