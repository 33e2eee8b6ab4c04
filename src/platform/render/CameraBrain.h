#pragma once
// Drives the main camera from the virtual cameras, after every late frame. When the live
// view changes, the camera blends from where it is to the new view over the old view's
// `blendOut` or else `defaultBlend` seconds with an ease in and out (game time, unless
// ignoreTimeScale); the first view, one after Cut(), and the first view of a new main camera (a
// scene reloaded) are taken at once. With no enabled view the camera stays put.

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace bp {

class CameraBrain final : public EngineService {
 public:
  void AfterLateFrame() override;

  VirtualCamera* LiveCamera() const { return live_.Get(); }
  bool IsBlending() const { return blendDuration_ > 0.0f && blendElapsed_ < blendDuration_; }
  // Ends a running blend at once, or makes the next change of view a cut.
  void Cut();

  float defaultBlend = 0.5f;
  bool ignoreTimeScale = false;
  // (previous live view or null, new live view), raised when the live view changes.
  Event<VirtualCamera*, VirtualCamera*> liveChanged;

 private:
  static VirtualCamera* PickLive();
  void SwitchTo(VirtualCamera* next, const CameraState& current);
  // A different main camera has nowhere worth blending from.
  void Drive(Camera& camera);

  Ref<VirtualCamera> live_;
  CameraState blendFrom_;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  bool cutNext_ = false;
  bool driving_ = false;  // some view has been live
  Ref<Camera> driven_;
};

// Smooth 0 → 1 with zero slope at both ends.
float EaseInOut(float t);
CameraState Blend(const CameraState& from, const CameraState& to, float t);

}  // namespace bp
