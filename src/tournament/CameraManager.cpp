/*
 * Switches between the round's virtual cameras and animates their lenses. OnCreate turns the
 * scene's list into a lookup by view, and ActivateCamera then moves the enabled state from one
 * camera to the next, remembering it in activeCam. The slow-motion zoom builds on that switch,
 * while Zoom works on whichever camera it is given. Each of the two lens animations has its own
 * routine handle, stopped before a new one starts, so that two runs of the same kind do not fight
 * over a lens.
 */
#include "tournament/CameraManager.h"

#include <algorithm>

#include "characters/BasePlayer.h"
#include "core/DependencyHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "progress/GameDataX.h"

namespace Core {

void CameraManager::OnCreate() {
  ComponentSingleton::OnCreate();
  // Every camera is disabled first, because ActivateCamera turns off only the one in activeCam.
  for (const auto& [view, camera] : virtualCameras) {
    cameraDict[view] = camera;
    if (auto* live = camera.Get()) live->SetEnabled(false);
  }
  if (!virtualCameras.empty()) ActivateCamera(virtualCameras.front().first);
}

bp::VirtualCamera* CameraManager::GetCamera(CameraView view) const {
  auto found = cameraDict.find(view);
  return found == cameraDict.end() ? nullptr : found->second.Get();
}

// The lookup comes first, so an unknown view leaves the current camera on. Disabling comes before
// enabling because both may be the same camera, which would otherwise end up switched off.
void CameraManager::ActivateCamera(CameraView view) {
  auto* next = GetCamera(view);
  if (!next) {
    bp::Log::Error("[CameraManager] No virtual camera for the view {}", ToString(view));
    return;
  }
  if (auto* active = activeCam.Get()) active->SetEnabled(false);
  next->SetEnabled(true);
  activeCam = next;
}

void CameraManager::ZoomInSlowMotionTo(bp::Transform& target) {
  auto* zoomer = GetCamera(CameraView::ZoomerCam);
  if (!zoomer) {
    bp::Log::Error("[CameraManager] No zoomer camera for the slow-motion zoom");
    return;
  }
  ActivateCamera(CameraView::ZoomerCam);
  bp::Transform* lookAt = &target;
  // Only direct children are searched; without a tagged one the target itself is looked at.
  for (auto* child : target.Children()) {
    if (child->Object().Tag() == BasePlayer::kHipTag) {
      lookAt = child;
      break;
    }
  }
  if (zoomerOffset != bp::Vec3(0.0f)) {
    zoomer->GetTransform().SetPosition(lookAt->Position() + ZoomerOffsetFrom(lookAt->Position()));
  }
  zoomer->SetLookAt(lookAt);
  bp::Time::SetScale(GameDataX::Constants::SlowedTimeScale);
  // The fixed step shrinks with the time scale, so fixed updates keep their rate in real time. It
  // is worked out from the default step, so a second zoom does not shrink it again.
  bp::Time::SetFixedStep(bp::Time::kDefaultFixedStep * GameDataX::Constants::SlowedTimeScale);
  zoomRoutine.Stop();
  zoomRoutine = StartRoutine(NarrowLens(*zoomer));
}

// The course runs down x = 0 with its dressing along the sides: standing off to the middle's
// side of the body keeps the zoomer over the course, clear of the props.
bp::Vec3 CameraManager::ZoomerOffsetFrom(bp::Vec3 body) const {
  bp::Vec3 offset = zoomerOffset;
  // Equal signs mean the offset points away from the middle: a body at x = 3 with an offset of 2
  // gets -2, putting the zoomer at x = 1, while a body at x = -3 keeps the 2 and puts it at x =
  // -1.
  if (body.x * offset.x > 0.0f) offset.x = -offset.x;
  return offset;
}

bp::Routine CameraManager::NarrowLens(bp::VirtualCamera& camera) {
  bp::Ref<bp::VirtualCamera> lens = &camera;
  while (lens && lens->fieldOfView > GameDataX::Constants::OnDeathZoomedFOV) {
    // Runs on real time because the game's clock is slowed: 10 degrees take half a real second.
    // The maximum keeps the last step from going past the goal.
    lens->fieldOfView = std::max(GameDataX::Constants::OnDeathZoomedFOV,
                                 lens->fieldOfView - kZoomSpeed * bp::Time::RealDelta());
    co_await bp::NextFrame();
  }
}

void CameraManager::Zoom(bp::VirtualCamera& camera, float amount, float duration) {
  zoomAmount = amount;
  zoomCompletion = 0.0f;
  fovZoomRoutine.Stop();
  fovZoomRoutine = StartRoutine(EaseLens(camera, duration));
}

bp::Routine CameraManager::EaseLens(bp::VirtualCamera& camera, float duration) {
  bp::Ref<bp::VirtualCamera> lens = &camera;
  // Measured from the lens as it is now: a zoom by 10 that replaces another one at 55 degrees ends
  // at 45.
  const float start = camera.fieldOfView;
  const float end = start - zoomAmount;
  // A zero duration lands at once rather than dividing by it.
  while (lens && zoomCompletion < 1.0f && duration > 0.0f) {
    lens->fieldOfView =
        start + (end - start) * bp::tween::Evaluate(bp::tween::Ease::InOutExpo, zoomCompletion);
    zoomCompletion += bp::Time::Delta() / duration;
    co_await bp::NextFrame();
  }
  // The loop stops before showing the value for a completion of 1, so the exact end is set here.
  if (lens) lens->fieldOfView = end;
  zoomCompletion = 1.0f;
}

namespace {
CameraManager* RoundCameras() {
  auto* holder = DependencyHolder::Instance();
  return holder ? holder->CameraManager() : nullptr;
}
}  // namespace

void ActivateRoundCamera(CameraView view) {
  if (auto* cameras = RoundCameras()) cameras->ActivateCamera(view);
}

void ZoomRoundCameraInSlowMotionTo(bp::Transform& target) {
  if (auto* cameras = RoundCameras()) cameras->ZoomInSlowMotionTo(target);
}

}  // namespace Core
