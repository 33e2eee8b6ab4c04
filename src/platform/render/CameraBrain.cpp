/*
 * Each late frame picks the live virtual camera, starts a blend or a cut if it changed, and writes
 * the resulting pose and field of view to the main camera. The main camera is checked before the
 * switch, because a new one clears `driving_` and so turns that switch into a cut.
 */
#include "platform/render/CameraBrain.h"

#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

namespace bp {

float EaseInOut(float t) {
  // The clamp lets a blend overshoot its duration and still end exactly on the target. A t of 0.25
  // gives about 0.16.
  t = Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

CameraState Blend(const CameraState& from, const CameraState& to, float t) {
  return {Lerp(from.position, to.position, t), LevelSlerp(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

void CameraBrain::Cut() {
  // Ending a running blend leaves the next change of view free to blend.
  if (IsBlending()) {
    blendElapsed_ = blendDuration_;
  } else {
    cutNext_ = true;
  }
}

VirtualCamera* CameraBrain::PickLive() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* candidate : FindAll<VirtualCamera>()) {
    if (!candidate->Enabled()) continue;
    // On equal priority the view enabled last wins.
    if (!best || candidate->priority > best->priority ||
        (candidate->priority == best->priority &&
         candidate->EnabledStamp() > best->EnabledStamp())) {
      best = candidate;
    }
  }
  return best;
}

void CameraBrain::SwitchTo(VirtualCamera* next, const CameraState& current) {
  VirtualCamera* previous = live_.Get();
  // The first view is taken as is: there is nothing to blend from yet.
  const float blend = previous && previous->blendOut ? *previous->blendOut : defaultBlend;
  const bool cut = cutNext_ || !driving_ || blend <= 0.0f;
  driving_ = driving_ || next != nullptr;
  live_ = next;
  // Starts from the camera's actual pose, so a change in the middle of a blend does not jump.
  blendFrom_ = current;
  blendElapsed_ = 0.0f;
  blendDuration_ = cut ? 0.0f : blend;
  cutNext_ = false;
  // Raised last, so listeners already see the new live view and blend state.
  liveChanged.Invoke(previous, next);
}

void CameraBrain::Drive(Camera& camera) {
  if (driven_.Get() == &camera) return;
  driven_ = &camera;
  driving_ = false;
}

void CameraBrain::AfterLateFrame() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  Drive(*camera);
  Transform& eye = camera->GetTransform();
  VirtualCamera* next = PickLive();
  if (next != live_.Get()) SwitchTo(next, {eye.Position(), eye.Rotation(), camera->fieldOfView});
  if (!next) return;

  CameraState state = next->UpdateState();
  if (IsBlending()) {
    blendElapsed_ += ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    // The duration cannot be zero here, as `IsBlending` requires it to be positive.
    state = Blend(blendFrom_, state, EaseInOut(blendElapsed_ / blendDuration_));
  }
  eye.SetPositionAndRotation(state.position, state.rotation);
  camera->fieldOfView = state.fieldOfView;
}

}  // namespace bp
