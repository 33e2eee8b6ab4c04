/*
 * Builds the shipped maps in a scene and measures the placed objects against what play needs: the
 * finish, the lanes, the camera anchors, and clear space for runners and views. The parameterised
 * tests pick a map by index and go through its CourseLayout, while the view-room test walks the
 * whole catalogue in one run. Dressing is judged by world-space boxes taken from each mesh, so the
 * checks follow the placed geometry and not the data file. Distances are measured from the origin,
 * where the circle of seats is centred, with the course running towards +Z.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/maps/MapData.h"
#include "content/props/BottleCircle.h"
#include "core/CourseLayout.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/Instantiate.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

// The parameter is an index into the catalogue's shooting maps. Each test gets its own scene and
// its own catalogue.
class CourseTest : public bp::test::EngineFixture,
                   public ::testing::WithParamInterface<std::size_t> {
 protected:
  // The reference points into the fixture's catalogue and is good for as long as the fixture
  // lives. An index out of range throws.
  const Map& TheMap() const { return catalog.maps.at(GetParam()); }
  // Puts the map into the scene and returns the layout on its root. Tests that search the whole
  // scene call it only for that effect.
  CourseLayout& Build() {
    bp::GameObject& root = bp::InstantiateIn(*scene, TheMap().objectTemplate);
    CourseLayout* layout = root.GetComponent<CourseLayout>();
    EXPECT_NE(layout, nullptr);
    return *layout;
  }

  MapCatalog catalog = LoadMaps();
};

TEST_P(CourseTest, FinishLineLiesAlongPlusZAtTheMapsLength) {
  const CourseLayout& layout = Build();
  ASSERT_TRUE(layout.finishLine);
  const bp::Vec3 finish = layout.finishLine->GetTransform().Position();
  EXPECT_GE(finish.z, 30.0f);
  EXPECT_LE(finish.z, 40.0f);
  EXPECT_FLOAT_EQ(finish.z, TheMap().mapLength);
  EXPECT_FLOAT_EQ(finish.x, 0.0f);
  // Both vectors have unit length, so a dot product of 1 means the line faces straight down the
  // course; a line turned round would give -1.
  EXPECT_NEAR(glm::dot(layout.finishLine->GetTransform().Forward(), bp::axis::Forward), 1.0f,
              1e-5f);
}

TEST_P(CourseTest, FinishVolumeSpansTheCourseAndHoldsEveryLanesEnd) {
  const CourseLayout& layout = Build();
  ASSERT_TRUE(layout.finishVolume);
  const bp::Vec3 centre = layout.finishVolume->GetTransform().Position();
  const bp::Vec3 half = layout.finishVolumeSize * 0.5f;
  // The volume is centred on the finish, so half its size reaches to either side of the line.
  EXPECT_FLOAT_EQ(centre.z, TheMap().mapLength);
  EXPECT_GE(layout.finishVolumeSize.x, CourseLayout::kCourseWidth);
  EXPECT_LE(centre.y - half.y, 0.0f) << "the volume reaches the ground";
  EXPECT_GE(centre.y + half.y, 2.0f) << "and stands taller than a character";

  ASSERT_EQ(layout.paths.size(), 5u);
  for (const bp::Ref<bp::GameObject>& path : layout.paths) {
    const bp::Transform& lane = path->GetTransform();
    // A lane's children are its waypoints in order, the last being its end. This check keeps the
    // index below from running off a lane with no children.
    ASSERT_GE(lane.ChildCount(), 2u);
    const bp::Vec3 end = lane.Child(lane.ChildCount() - 1)->Position();
    EXPECT_LE(std::abs(end.x - centre.x), half.x) << lane.Object().Name();
    EXPECT_LE(std::abs(end.z - centre.z), half.z) << lane.Object().Name();
  }
}

TEST_P(CourseTest, LanesStartOutsideTheLargestCircleAndRunForward) {
  const CourseLayout& layout = Build();
  const std::vector<bp::Vec3> starts = layout.PathStarts();
  ASSERT_EQ(starts.size(), layout.paths.size());
  for (const bp::Vec3& start : starts) {
    // Height is zeroed so that only the distance across the ground counts. Lanes must clear the
    // circle at its fullest, not just at the number of seats in one game.
    EXPECT_GT(glm::length(bp::Vec3{start.x, 0.0f, start.z}), SeatRadius(kMaxSeats));
    EXPECT_GT(start.z, 0.0f);
  }
}

// Each anchor looks from where its view needs it; the follow view sees the whole course.
TEST_P(CourseTest, CameraAnchorsLookWhereTheirViewsNeed) {
  const CourseLayout& layout = Build();
  const bp::Transform* follow = layout.CameraAnchor(camera_anchor::kFollowCam);
  ASSERT_NE(follow, nullptr);
  EXPECT_LT(follow->Position().z, -SeatRadius(kMaxSeats)) << "behind the circle";
  EXPECT_GT(follow->Position().y, 3.0f) << "above it";
  EXPECT_GT(follow->Forward().z, 0.5f) << "looking down the course";
  EXPECT_LT(follow->Forward().y, 0.0f);

  const bp::Transform* topDown = layout.CameraAnchor(camera_anchor::kBottleSpinningTopDown);
  ASSERT_NE(topDown, nullptr);
  EXPECT_NEAR(topDown->Forward().y, -1.0f, 1e-4f);
  EXPECT_LT(topDown->Up().z, -0.99f) << "seat 0, at +Z, shows at the bottom of the screen";

  for (std::string_view view : {camera_anchor::kFromStartCam, camera_anchor::kBottleSpinning,
                                camera_anchor::kBottleSpinningSpecialLevelTopDown,
                                camera_anchor::kShootingUnfocused, camera_anchor::kBallCam}) {
    EXPECT_NE(layout.CameraAnchor(view), nullptr) << view;
  }
  // A name with no anchor gives null and not some default view, so callers can tell that it is
  // absent.
  EXPECT_EQ(layout.CameraAnchor("PodiumCam"), nullptr);
}

// The world box of a renderer's mesh.
bp::Bounds WorldBounds(const bp::MeshRenderer& renderer) {
  const bp::Bounds local = renderer.GetMesh()->LocalBounds();
  const bp::Mat4 toWorld = renderer.GetTransform().LocalToWorld();
  // The box starts inside out, so the first corner sets both ends.
  bp::Bounds world{bp::Vec3{1e9f}, bp::Vec3{-1e9f}};
  // All eight corners are moved because a rotation can make any of them the extreme one. Each bit
  // picks an axis: corner 5, binary 101, takes max x, min y and max z. A turned mesh gets a box
  // somewhat larger than itself.
  for (int corner = 0; corner < 8; ++corner) {
    const bp::Vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                     corner & 4 ? local.max.z : local.min.z};
    const bp::Vec3 w = bp::Vec3(toWorld * bp::Vec4(p, 1.0f));
    world.min = glm::min(world.min, w);
    world.max = glm::max(world.max, w);
  }
  return world;
}

// The shooting maps followed by those that belong to one minigame. They are copied, so the list
// outlives the local catalogue.
std::vector<Map> EveryMap() {
  MapCatalog catalog = LoadMaps();
  std::vector<Map> all = catalog.maps;
  for (const auto& [slot, own] : catalog.ownMaps) all.push_back(own);
  return all;
}

// This one is not parameterised, as it also needs the minigame maps, which are keyed by kind and
// not by index.
class ViewRoomTest : public bp::test::EngineFixture {};

// The views behind the circle (the ball view swinging round the ball, the high kill zoom)
// stand between the seats and the back of the map: nothing of a map's dressing may stand
// there at their height, or it fills the screen from a metre away.
TEST_F(ViewRoomTest, NothingStandsWhereTheViewsBehindTheCircleGo) {
  // The prank tool, and the ball, stands 2 m in front of the bottle; the views stand 3 to
  // 8.5 m behind it across the ground, 2.2 to 9 m up.
  const bp::Vec2 tool{0.0f, 2.0f};
  constexpr float kNearest = 3.0f;
  constexpr float kFarthest = 8.5f;
  constexpr float kLowest = 2.2f;
  constexpr float kHighest = 9.0f;
  const std::vector<Map> maps = EveryMap();
  // More than the three shooting maps must be present, or the minigame maps could drop out of the
  // check unnoticed.
  ASSERT_GE(maps.size(), 4u);
  for (const Map& map : maps) {
    bp::GameObject& root = bp::InstantiateIn(*scene, map.objectTemplate);
    int dressing = 0;
    for (bp::MeshRenderer* renderer : root.GetComponentsInChildren<bp::MeshRenderer>()) {
      ++dressing;
      const bp::Bounds box = WorldBounds(*renderer);
      // Skips what is wholly too low, wholly too high or wholly in front of the tool. The tool is
      // a ground point, so its y is the world's z: a box from z 1 to 3 is kept, one from 2.5 to 4
      // is not.
      if (box.max.y < kLowest || box.min.y > kHighest || box.min.z > tool.y) continue;
      // Asking at the box's own mid height takes the vertical out of the distance. For a box over
      // x 4 to 6 and z -1 to 1 the nearest point is (4, 1), about 4.1 m from the tool, which lies
      // within the band and is reported.
      const bp::Vec3 nearest = box.ClosestPoint({tool.x, box.Center().y, tool.y});
      const float across = glm::distance(bp::Vec2{nearest.x, nearest.z}, tool);
      if (across < kNearest || across > kFarthest) continue;
      ADD_FAILURE() << map.name << ": " << renderer->Owner().Name() << " stands behind the circle, "
                    << across << " m from the tool, " << box.min.y << " to " << box.max.y
                    << " m up";
    }
    // Without this a map that built no meshes would pass.
    EXPECT_GT(dressing, 10) << map.name << " is dressed";
    // The map is removed, and a step run, before the next one is built, so that maps do not pile
    // up in the scene.
    bp::Destroy(root);
    Step();
  }
}

// Over the runnable strip, between the circle and the finish, everything is either flat on
// the ground or above the runners' heads.
TEST_P(CourseTest, DressingLeavesTheRunnableStripClear) {
  Build();
  const float halfWidth = CourseLayout::kCourseWidth * 0.5f;
  const float finish = TheMap().mapLength;
  const std::vector<bp::MeshRenderer*> renderers = bp::FindAll<bp::MeshRenderer>();
  ASSERT_FALSE(renderers.empty()) << "an undressed course would pass by itself";
  for (bp::MeshRenderer* renderer : renderers) {
    const bp::Bounds box = WorldBounds(*renderer);
    // The strip starts 1 m past the centre and stops half a metre short of the finish, which
    // leaves out what stands on the line itself. On a 35 m map it ends at 34.5.
    const bool overStrip = box.min.x < halfWidth && box.max.x > -halfWidth && box.max.z > 1.0f &&
                           box.min.z < finish - 0.5f;
    // Below 0.1 m a thing can be run over, and with its underside above 3 m it can be run beneath.
    // A box from 0 to 0.5 m is neither, and fails.
    if (!overStrip || box.max.y < 0.1f || box.min.y > 3.0f) continue;
    ADD_FAILURE() << renderer->Owner().Name() << " stands in the runners' way, from " << box.min.x
                  << ", " << box.min.y << ", " << box.min.z << " to " << box.max.x << ", "
                  << box.max.y << ", " << box.max.z;
  }
}

// What lies flat on the ground would leave a shadow thinner than a texel of the map; what
// stands, like the finish arch, keeps its shadow.
TEST_P(CourseTest, OnlyWhatStandsCastsAShadow) {
  Build();
  int flat = 0;
  for (bp::MeshRenderer* renderer : bp::FindAll<bp::MeshRenderer>()) {
    const std::string& name = renderer->Owner().Name();
    // The ground is lower than the limit too, but it is not one of the markings this rule is
    // about.
    if (name == "Ground") continue;
    if (WorldBounds(*renderer).max.y < 0.1f) {
      ++flat;
      EXPECT_FALSE(renderer->castShadows) << name << " lies flat yet casts a shadow";
    } else if (name == "Pillar") {
      EXPECT_TRUE(renderer->castShadows) << "the finish arch lost its shadow";
    }
  }
  // The count shows that flat pieces were really found; otherwise the shadow check could pass
  // without testing any.
  EXPECT_GT(flat, 3) << "the track, its edges, pads and markings lie flat";
}

INSTANTIATE_TEST_SUITE_P(EveryShootingMap, CourseTest, ::testing::Values(0u, 1u, 2u));

// The name becomes the test's suffix, the slot is the key in the catalogue, and the finish is the
// object expected under the finish line.
struct FinishCase {
  const char* name;
  MapKind slot;
  const char* finish;
};

class BallMapFinishTest : public bp::test::EngineFixture,
                          public ::testing::WithParamInterface<FinishCase> {};

// The ball levels end at their own finish, not at the rifle maps' arch.
TEST_P(BallMapFinishTest, HasItsOwnFinishInsteadOfTheArch) {
  const MapCatalog catalog = LoadMaps();
  ASSERT_TRUE(catalog.ownMaps.contains(GetParam().slot));
  const Map* map = &catalog.ownMaps.at(GetParam().slot);
  bp::GameObject& root = bp::InstantiateIn(*scene, map->objectTemplate);
  // Both lookups start from the finish line, so the right finish placed elsewhere in the map would
  // not satisfy the test.
  const bp::Transform& line = root.GetComponent<CourseLayout>()->finishLine->GetTransform();
  EXPECT_NE(line.Find(GetParam().finish), nullptr);
  EXPECT_EQ(line.Find("FinishArch"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BallMapFinishTest,
    ::testing::Values(FinishCase{"Football", MapKind::Football, "FootballGoal"},
                      FinishCase{"Golf", MapKind::Golf, "GolfGreen"},
                      FinishCase{"Pilates", MapKind::Pilates, "PilatesTowers"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
