#pragma once
// One virtual camera per view of the round; exactly one is enabled at a time and the
// camera brain blends the real camera to it. Also plays the slow-motion zoom on a
// character who is shot.

#include <map>
#include <utility>
#include <vector>

#include "core/CameraView.h"
#include "core/ComponentSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/render/VirtualCamera.h"

namespace Core {

class CameraManager final : public Core::Utils::tamsel::ComponentSingleton<CameraManager> {
 public:
  using VirtualCameraPair = std::pair<CameraView, bp::Ref<bp::VirtualCamera>>;

  void OnCreate() override;

  // Disables the live view and enables `view`; a view that is not set up is an error.
  void ActivateCamera(CameraView view);
  // The view's camera, or null when the scene has none for it.
  bp::VirtualCamera* GetCamera(CameraView view) const;
  // The view now enabled.
  bp::VirtualCamera* ActiveCamera() const { return activeCam.Get(); }
  // Slows time and narrows the zoomer's lens onto `target` (its "Hip" child if it has one).
  void ZoomInSlowMotionTo(bp::Transform& target);
  // Narrows `camera`'s field of view by `amount` degrees (widens when negative) over
  // `duration` seconds, eased in and out; a new zoom replaces one under way.
  void Zoom(bp::VirtualCamera& camera, float amount, float duration);

  // Set with the scene; the first entry is the view at start.
  std::vector<VirtualCameraPair> virtualCameras;
  // Where the zoomer stands from the shot character as the zoom starts (world axes), so
  // no one runs between them; zero leaves it where the scene put it. Its sideways part is
  // taken towards the course's middle.
  bp::Vec3 zoomerOffset{0.0f};

  // How fast the zoomer's lens narrows, in degrees per real second.
  static constexpr float kZoomSpeed = 20.0f;

 private:
  bp::Vec3 ZoomerOffsetFrom(bp::Vec3 body) const;
  bp::Routine NarrowLens(bp::VirtualCamera& camera);
  bp::Routine EaseLens(bp::VirtualCamera& camera, float duration);

  std::map<CameraView, bp::Ref<bp::VirtualCamera>> cameraDict;
  bp::Ref<bp::VirtualCamera> activeCam;
  bp::RoutineHandle zoomRoutine;
  // The field-of-view zoom's state.
  float zoomAmount = 0.0f;
  float zoomCompletion = 0.0f;
  bp::RoutineHandle fovZoomRoutine;
};

// The round's camera manager, reached through the dependency holder; nothing happens when
// the scene has none.
void ActivateRoundCamera(CameraView view);
void ZoomRoundCameraInSlowMotionTo(bp::Transform& target);

}  // namespace Core
