#include "content/maps/CourseFrame.h"

#include <string>
#include <vector>

#include "characters/NavigatorPath.h"
#include "content/props/BallFinishes.h"
#include "content/props/Meshes.h"
#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::PrimitiveShape;
using bp::Vec3;

constexpr float kTrackWidth = 8.0f;
constexpr float kTrackStart = -6.0f;
constexpr float kPadRadius = 2.6f;
// The runners' lanes lie 1.5 and 3 metres either side of the middle.
constexpr float kLaneX[] = {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f};
// Lanes start just outside the largest circle of seats.
constexpr float kLaneStartZ = 2.5f;

void Ground(const CourseBuild& b) {
  const MapPalette& p = b.palette;
  // Out to where the fog has swallowed it, so that no edge shows on the horizon.
  const float back = -60.0f;
  const float front = b.length + 240.0f;
  b.kit.Part(b.root, "Ground", PrimitiveShape::Plane, p.ground,
             {{0.0f, 0.0f, (back + front) * 0.5f}, {480.0f, 1.0f, front - back}});
  const float trackLength = b.length + 5.0f - kTrackStart;
  const float trackZ = kTrackStart + trackLength * 0.5f;
  CastNoShadow(b.kit.Part(b.root, "Track", PrimitiveShape::RoundedBox, p.track,
                          {{0.0f, -0.08f, trackZ}, {kTrackWidth, 0.2f, trackLength}}));
  for (float side : {-1.0f, 1.0f}) {
    CastNoShadow(b.kit.Part(
        b.root, "TrackEdge", PrimitiveShape::RoundedBox, p.trackEdge,
        {{side * (kTrackWidth * 0.5f + 0.1f), -0.04f, trackZ}, {0.4f, 0.2f, trackLength}}));
  }
  // Dashes down the middle give the eye the distance.
  for (float z = 4.0f; z < b.length - 2.0f; z += 4.0f) {
    CastNoShadow(b.kit.Part(b.root, "Dash", PrimitiveShape::Box, p.trim,
                            {{0.0f, 0.025f, z}, {0.25f, 0.02f, 1.6f}}));
  }
  // Just above the track's top (0.02) and below the bottle circle's rug.
  CastNoShadow(
      b.kit.MeshPart(b.root, "CirclePad", SmoothCylinderMesh(), p.trackEdge,
                     {{0.0f, 0.0f, 0.0f}, {kPadRadius * 2.0f, 0.035f, kPadRadius * 2.0f}}));
  CastNoShadow(b.kit.MeshPart(
      b.root, "CirclePadInner", SmoothCylinderMesh(), p.track,
      {{0.0f, 0.01f, 0.0f}, {kPadRadius * 2.0f - 0.4f, 0.035f, kPadRadius * 2.0f - 0.4f}}));
}

void Finish(const CourseBuild& b, CourseLayout& layout) {
  bp::GameObject& line = b.kit.Group(b.root, std::string(marker::kFinishLine), {0, 0, b.length});
  layout.finishLine = &line;
  const ArchLook arch{b.palette.trim, b.palette.accent, bp::Color::Hex(0x2B2B35), b.palette.trim};
  FinishOf(b.kind, b.kit, line.GetTransform(), kTrackWidth + 1.4f, arch);

  layout.finishVolumeSize = {CourseLayout::kCourseWidth, 4.0f, 1.5f};
  layout.finishVolume = &b.kit.Group(b.root, std::string(marker::kFinishVolume),
                                     {0.0f, layout.finishVolumeSize.y * 0.5f, b.length});
}

// Each lane weaves a little either side of its line between the circle and the finish.
std::vector<Vec3> LanePoints(float laneX, float length) {
  constexpr float kWeave = 0.6f;
  constexpr float kWaypointSpacing = 7.0f;
  std::vector<Vec3> points{{laneX, 0.0f, kLaneStartZ}};
  float side = 1.0f;
  for (float z = kLaneStartZ + kWaypointSpacing; z < length - 2.0f; z += kWaypointSpacing) {
    points.push_back({laneX + side * kWeave, 0.0f, z});
    side = -side;
  }
  points.push_back({laneX, 0.0f, length});
  return points;
}

void Paths(const CourseBuild& b, CourseLayout& layout) {
  bp::GameObject& group = b.kit.Group(b.root, std::string(marker::kPaths), {});
  auto& holder = group.AddComponent<NavigatorPathHolder>();
  for (std::size_t i = 0; i < std::size(kLaneX); ++i) {
    bp::GameObject& path = b.kit.Group(group.GetTransform(), "Path" + std::to_string(i), {});
    auto& lane = path.AddComponent<NavigatorPath>();
    const std::vector<Vec3> points = LanePoints(kLaneX[i], b.length);
    for (std::size_t j = 0; j < points.size(); ++j) {
      bp::GameObject& point =
          b.kit.Group(path.GetTransform(), "Point" + std::to_string(j), points[j]);
      lane.points.emplace_back(&point);
    }
    holder.paths.emplace_back(&lane);
    layout.paths.push_back(&path);
  }
}

void Anchor(const CourseBuild& b, bp::Transform& anchors, std::string_view view, Vec3 at,
            Vec3 lookAt, Vec3 up = bp::axis::Up) {
  bp::Transform& anchor = b.kit.Group(anchors, std::string(view), at).GetTransform();
  anchor.LookAt(lookAt, up);
}

void CameraAnchors(const CourseBuild& b, CourseLayout& layout) {
  namespace view = camera_anchor;
  bp::GameObject& group = b.kit.Group(b.root, std::string(marker::kCameraAnchors), {});
  layout.cameraAnchors = &group;
  bp::Transform& anchors = group.GetTransform();
  const float l = b.length;
  Anchor(b, anchors, view::kFollowCam, {0.0f, 12.0f, -11.0f}, {0.0f, 0.0f, l * 0.35f});
  Anchor(b, anchors, view::kFromStartCam, {0.0f, 2.6f, -4.0f}, {0.0f, 1.0f, l});
  Anchor(b, anchors, view::kShootingUnfocused, {0.0f, 5.0f, -5.0f}, {0.0f, 0.0f, l * 0.6f});
  Anchor(b, anchors, view::kBallCam, {0.0f, 3.0f, -4.0f}, {0.0f, 0.0f, 12.0f});
  // The bottle views look back from the course side, so that seat 0 is nearest, at the
  // bottom of the screen; top-down, the screen's up is -Z for the same reason. Top-down
  // heights keep the whole ring of standing characters inside a portrait screen.
  Anchor(b, anchors, view::kBottleSpinning, {0.0f, 6.5f, 7.0f}, {0.0f, 0.0f, -0.5f});
  Anchor(b, anchors, view::kBottleSpinningTopDown, {0.0f, 11.5f, 0.0f}, {0.0f, 0.0f, 0.0f},
         -bp::axis::Forward);
  Anchor(b, anchors, view::kBottleSpinningSpecialLevelTopDown, {0.0f, 13.5f, 0.0f},
         {0.0f, 0.0f, 0.0f}, -bp::axis::Forward);
}

}  // namespace

CourseLayout& BuildCourseFrame(const CourseBuild& build) {
  CourseLayout& layout = build.root.Object().AddComponent<CourseLayout>();
  Ground(build);
  Finish(build, layout);
  Paths(build, layout);
  CameraAnchors(build, layout);
  return layout;
}

}  // namespace content
