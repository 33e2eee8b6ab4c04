/*
 * Opens and closes the party house as one unit: room model, UI group, camera and button panel.
 * Show remembers the menu's camera view on opening and returns to it on closing. The room is built
 * on first use and afterwards only switched on and off.
 */
#include "tournament/PartyHouseCanvas.h"

#include "core/DependencyHolder.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/input/Input.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiTweens.h"
#include "tournament/CameraManager.h"
#include "tournament/PropUpgradeButton.h"

void PartyHouseCanvas::OnFrame() {
  // The back key is ignored during a prop upgrade, so the room cannot be closed that way halfway
  // through one.
  if (shown_ && bp::Input::BackPressed() && !PropUpgradeButton::IsUpgrading()) Show(false);
}

namespace {

Core::CameraManager* Cameras() {
  auto* holder = DependencyHolder::Instance();
  return holder ? holder->CameraManager() : nullptr;
}

// The view the camera manager shows now; the menu's when it has none.
Core::CameraView LiveView(const Core::CameraManager& cameras) {
  for (const auto& [view, camera] : cameras.virtualCameras) {
    if (camera.Get() && camera.Get() == cameras.ActiveCamera()) return view;
  }
  return Core::CameraView::StartingCam;
}

}  // namespace

void PartyHouseCanvas::Show(bool shown) {
  // Besides saving work, this protects menuView_: a second opening would record the party house's
  // own view as the one to return to.
  if (shown == shown_) return;
  shown_ = shown;
  // Opening may build the room; closing only touches one that already exists.
  if (auto* model = shown ? Room() : room.Get()) model->SetActive(shown);
  if (auto* ui = UIManager::Instance()) {
    ui->ActivateGroup(shown ? UIGroupController::Group::PartyHouse
                            : UIGroupController::Group::HomeScreen);
  }
  if (auto* cameras = Cameras()) {
    // Has to be read before ActivateCamera replaces the live view.
    if (shown) menuView_ = LiveView(*cameras);
    cameras->ActivateCamera(shown ? Core::CameraView::PartyHouseCam : menuView_);
  }
  if (!shown) return;
  RefreshAllButtons();
  ShowButtons();
}

bp::GameObject* PartyHouseCanvas::Room() {
  if (!room && buildRoom) room = buildRoom();
  return room.Get();
}

void PartyHouseCanvas::ShowButtons() {
  SlideTo(0.0f);
}

void PartyHouseCanvas::HideButtons() {
  SlideTo(kHiddenY);
}

void PartyHouseCanvas::SlideTo(float y) {
  auto* panel = buttons.Get();
  if (!panel) return;
  // Only y moves; x keeps its present value. Unscaled time lets the slide run even when game time
  // is slowed or stopped.
  bp::ui::AnchorPosTo(bp::tween::Tweens(), panel, {panel->AnchoredPosition().x, y}, kSlideSeconds)
      .SetUnscaledTime();
}

void PartyHouseCanvas::RefreshAllButtons() {
  for (PropUpgradeButton* button : bp::FindAll<PropUpgradeButton>(true)) {
    button->RefreshAppearance();
  }
}
