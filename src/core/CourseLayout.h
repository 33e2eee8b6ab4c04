#pragma once
// What the round needs to find on a built course: the finish line, the finish volume, the
// runners' paths and the places the camera views look from. The course builder adds this
// component to the map's root; each marker is also a named child object:
//
//   FinishLine                 its position is the finish; +Z crosses it
//   FinishVolume               the volume's centre (size in `finishVolumeSize`)
//   Paths/Path<i>/Point<j>     lanes from beside the circle to the finish
//   CameraAnchors/<view>       posed where that view looks from, turned to what it sees

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace content {

namespace marker {
inline constexpr std::string_view kFinishLine = "FinishLine";
inline constexpr std::string_view kFinishVolume = "FinishVolume";
inline constexpr std::string_view kPaths = "Paths";
inline constexpr std::string_view kCameraAnchors = "CameraAnchors";
}  // namespace marker

// Camera anchors by the name of the view they serve.
namespace camera_anchor {
inline constexpr std::string_view kFollowCam = "FollowCam";
inline constexpr std::string_view kFromStartCam = "FromStartCam";
inline constexpr std::string_view kBottleSpinning = "BottleSpinning";
inline constexpr std::string_view kBottleSpinningTopDown = "BottleSpinningTopDown";
inline constexpr std::string_view kBottleSpinningSpecialLevelTopDown =
    "BottleSpinningSpecialLevelTopDown";
inline constexpr std::string_view kShootingUnfocused = "ShootingUnfocused";
inline constexpr std::string_view kBallCam = "BallCam";
}  // namespace camera_anchor

class CourseLayout : public bp::Component {
 public:
  // Width of the runnable strip between the side dressing, in metres.
  static constexpr float kCourseWidth = 13.0f;

  bp::Ref<bp::GameObject> finishLine;
  bp::Ref<bp::GameObject> finishVolume;
  // Box spanning the course at the finish line: width (X), height, depth (Z), metres.
  bp::Vec3 finishVolumeSize{0.0f};
  // One per lane, in order from -X to +X; each holds its points in running order.
  std::vector<bp::Ref<bp::GameObject>> paths;

  // The anchor of a view, or null when this course has none for it.
  bp::Transform* CameraAnchor(std::string_view view) const;
  // Where each lane begins.
  std::vector<bp::Vec3> PathStarts() const;

  bp::Ref<bp::GameObject> cameraAnchors;
};

}  // namespace content
