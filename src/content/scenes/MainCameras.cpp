// The round's camera views. Each is posed where the course's anchor of that view stands,
// or, for views the course does not anchor, by the circle round the bottle at the origin.

#include <string>

#include "characters/MainPlayer.h"
#include "content/scenes/MainSceneParts.h"
#include "core/CourseLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sun.h"
#include "platform/render/VirtualCamera.h"
#include "tournament/CameraHelpers.h"
#include "tournament/CameraManager.h"
#include "tournament/MapManager.h"

namespace content::scenes {

namespace {

using Core::CameraView;

struct ViewPose {
  bp::Vec3 position;
  bp::Vec3 lookAt;
  float fieldOfView = 55.0f;
};

// Bottle at the origin, the course along +Z, the main player's seat on the course side.
ViewPose DefaultPose(CameraView view) {
  switch (view) {
    case CameraView::BottleSpinningTopDown:
    case CameraView::BottleSpinningSpecialLevelTopDown:
      return {{0.0f, 9.0f, -2.5f}, {0.0f, 0.0f, 0.0f}, 50.0f};
    case CameraView::FollowCam:
    case CameraView::FromStartCam:
    case CameraView::ShootingUnfocused:
    case CameraView::ShootingFPS:
    case CameraView::ShootingTPS:
      return {{0.0f, 4.5f, -6.0f}, {0.0f, 0.5f, 18.0f}, 55.0f};
    case CameraView::BallCam:
      return {{0.0f, 2.5f, -3.0f}, {0.0f, 0.5f, 6.0f}, 50.0f};
    case CameraView::WinnerPodium:
    case CameraView::ZoomerCam:
      return {{0.0f, 2.5f, -5.0f}, {0.0f, 1.0f, 0.0f}, 45.0f};
    case CameraView::StartingCam:
      // The menu's circle sits between the cross-promotion card at the top left and a
      // poster over the play button, with room for the menu's round buttons either side.
      return {{0.0f, 8.0f, -9.0f}, {0.0f, 0.0f, 0.0f}, 62.0f};
    case CameraView::BottleSpinning:
    case CameraView::PartyHouseCam:
      break;
  }
  return {{0.0f, 6.5f, -7.5f}, {0.0f, 0.0f, 0.5f}, 50.0f};
}

// Straight down with the course behind the screen's top: any blend to a course view turns
// half round on the way, so the round's phase cuts in under its warning instead.
bool IsTopDown(CameraView view) {
  return view == CameraView::BottleSpinningTopDown ||
         view == CameraView::BottleSpinningSpecialLevelTopDown;
}

const bp::Transform* CourseAnchor(CameraView view) {
  const auto* maps = MapManager::Instance();
  const bp::GameObject* map = maps ? maps->MapInstance() : nullptr;
  const auto* layout = map ? map->GetComponent<CourseLayout>() : nullptr;
  return layout ? layout->CameraAnchor(Core::ToString(view)) : nullptr;
}

void Pose(bp::GameObject& camera, CameraView view) {
  const ViewPose pose = DefaultPose(view);
  camera.GetComponent<bp::VirtualCamera>()->fieldOfView = pose.fieldOfView;
  if (const bp::Transform* anchor = CourseAnchor(view)) {
    camera.GetTransform().SetPositionAndRotation(anchor->Position(), anchor->Rotation());
    return;
  }
  camera.GetTransform().SetPositionAndRotation(pose.position,
                                               bp::LookRotation(pose.lookAt - pose.position));
}

void Lights(bp::Scene& scene) {
  auto& sun = scene.CreateObject("Sun").AddComponent<bp::Sun>();
  sun.intensity = 0.72f;
  sun.shadowStrength = 0.45f;
  sun.GetTransform().SetRotation(bp::Euler(55.0f, -30.0f, 0.0f));
}

bp::GameObject* MainPlayerIn(bp::Scene& scene) {
  for (const auto& object : scene.Objects()) {
    if (object->GetComponent<MainPlayer>()) return object.get();
  }
  return nullptr;
}

// The scope and the over-the-shoulder view ride on the main player, so that his aim turns
// them: the crosshair stays where the bullets go.
void RideOnThePlayer(bp::GameObject& camera, CameraView view, bp::GameObject* player) {
  if (!player) return;
  bp::Transform& placed = camera.GetTransform();
  placed.SetParent(&player->GetTransform(), false);
  if (view == CameraView::ShootingFPS) {
    // At his eyes and just in front of his face: over the shouldered gun, not behind it.
    placed.SetLocalPosition({0.3f, 2.5f, 0.4f});
    placed.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  } else {
    // Far enough back and close enough in that a portrait screen's narrow width takes his
    // whole head and both shoulders, with the course ahead to his right.
    placed.SetLocalPosition({0.45f, 2.5f, -3.9f});
    placed.SetLocalEulerAngles({6.0f, 0.0f, 0.0f});
  }
}

// The follow view trails the main player's run from behind, above and a little aside, over
// the shooter's head at the tool; it looks down the course to the finish line, level with
// him however far aside he steers, so he stays low on the screen, above the joystick, with
// the course ahead of him.
void FollowThePlayer(bp::VirtualCamera& view, bp::GameObject* player, bp::Transform& parent) {
  if (!player) return;
  bp::GameObject& rig = parent.Object().GetScene().CreateObject("FollowRig", &parent);
  auto& trail = rig.AddComponent<SmoothFollow>();
  trail.target = player;
  trail.levelView = &view;
  view.SetFollow(&rig.GetTransform());
  view.followOffset = {1.6f, 4.0f, -12.0f};
}

}  // namespace

void AddCameraViews(bp::Scene& scene) {
  bp::GameObject& eye = scene.CreateObject("Main Camera");
  eye.SetTag(bp::Camera::kMainCameraTag);
  eye.AddComponent<bp::Camera>();
  Lights(scene);
  bp::GameObject& root = scene.CreateObject("Cameras");
  auto& manager = root.AddComponent<Core::CameraManager>();
  // Behind, above and a little aside, far enough that a body lying across the course still
  // fits the narrowed lens; runners pass below the line of sight.
  manager.zoomerOffset = {2.2f, 7.4f, -11.6f};
  for (int value = 0; value <= static_cast<int>(CameraView::PartyHouseCam); ++value) {
    const auto view = static_cast<CameraView>(value);
    bp::GameObject& camera = scene.CreateObject(Core::ToString(view), &root.GetTransform());
    auto& virtualCamera = camera.AddComponent<bp::VirtualCamera>();
    manager.virtualCameras.emplace_back(view, &virtualCamera);
    Pose(camera, view);
    if (IsTopDown(view)) virtualCamera.blendOut = 0.0f;
    if (view == CameraView::ShootingFPS || view == CameraView::ShootingTPS) {
      RideOnThePlayer(camera, view, MainPlayerIn(scene));
    }
    // The body lies below the round's result and countdown in the middle of the screen.
    if (view == CameraView::ZoomerCam) virtualCamera.lookAtOffset = {0.0f, 0.9f, 0.0f};
    if (view == CameraView::FollowCam) {
      FollowThePlayer(virtualCamera, MainPlayerIn(scene), root.GetTransform());
    }
  }
}

}  // namespace content::scenes
