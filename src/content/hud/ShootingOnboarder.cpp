/*
 * Runs the aiming lesson as a routine that swaps two hint clips as the finger goes down and up,
 * and removes the whole hint at the first death. Show starts it and relies on the animator found
 * in OnCreate.
 */
#include "content/hud/ShootingOnboarder.h"

#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "tournament/GameManager.h"
#include "tournament/TournamentController.h"

namespace content::hud {

namespace {

// The game manager only marks the main player's death; the shooter's first kill ends the
// lesson too.
bool AnyoneDied() {
  const auto* game = MainGame::Management::GameManager::Instance();
  const auto* round = bp::FindFirst<TournamentController>();
  return (game && game->IsAnyPlayerDied) || (round && round->diedAICount > 0);
}

}  // namespace

void ShootingOnboarder::OnCreate() {
  animator_ = Owner().GetComponentInChildren<UiAnimator>(true);
}

void ShootingOnboarder::Show() {
  Owner().SetActive(true);
  StartRoutine(DragHint());
}

bp::Routine ShootingOnboarder::DragHint() {
  showing_ = true;
  bool dragShowing = true;
  if (auto* hint = animator_.Get()) hint->SetTrigger("Drag");
  while (true) {
    // The wait comes first, so input and deaths are checked from the next frame on.
    co_await bp::NextFrame();
    if (AnyoneDied()) {
      showing_ = false;
      // The routine ends right after the destroy, so it does not touch the hint again.
      bp::Destroy(Owner());
      co_return;
    }
    auto* hint = animator_.Get();
    // dragShowing records which clip is up, so each one is triggered once per change and a release
    // without a press seen here does nothing.
    if (bp::Input::PointerDown() && dragShowing) {
      dragShowing = false;
      if (hint) hint->SetTrigger("Release");
    } else if (bp::Input::PointerUp() && !dragShowing) {
      dragShowing = true;
      if (hint) hint->SetTrigger("Drag");
    }
  }
}

}  // namespace content::hud
