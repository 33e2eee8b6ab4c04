// The views behind the circle (the ball view swinging round the ball, the high kill zoom)
// stand between the seats and the back of the map: nothing of a map's dressing may stand
// there at their height, or it fills the screen from a metre away.

#include <gtest/gtest.h>

#include <vector>

#include "content/maps/MapData.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/Instantiate.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

// Where the prank tool, and the ball, stands in front of the bottle.
constexpr bp::Vec3 kTool{0.0f, 0.0f, 2.0f};
// How far behind the tool the views stand, across the ground, and at what heights.
constexpr float kNearest = 3.0f;
constexpr float kFarthest = 8.5f;
constexpr float kLowest = 2.2f;
constexpr float kHighest = 9.0f;

bp::Bounds WorldBounds(const bp::MeshRenderer& renderer) {
  const bp::Bounds local = renderer.GetMesh()->LocalBounds();
  const bp::Mat4 toWorld = renderer.GetTransform().LocalToWorld();
  bp::Bounds world{bp::Vec3{1e9f}, bp::Vec3{-1e9f}};
  for (int corner = 0; corner < 8; ++corner) {
    const bp::Vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                     corner & 4 ? local.max.z : local.min.z};
    const bp::Vec3 w = bp::Vec3(toWorld * bp::Vec4(p, 1.0f));
    world.min = glm::min(world.min, w);
    world.max = glm::max(world.max, w);
  }
  return world;
}

std::vector<Map> EveryMap() {
  MapCatalog catalog = LoadMaps();
  std::vector<Map> all = catalog.maps;
  for (const auto* ball : {&catalog.footballMap, &catalog.golfMap, &catalog.pilatesMap}) {
    if (ball->has_value()) all.push_back(**ball);
  }
  return all;
}

class ViewRoomTest : public bp::test::EngineFixture {};

TEST_F(ViewRoomTest, NothingStandsWhereTheViewsBehindTheCircleGo) {
  const std::vector<Map> maps = EveryMap();
  ASSERT_GE(maps.size(), 4u);
  for (const Map& map : maps) {
    bp::GameObject& root = bp::InstantiateIn(*scene, map.objectTemplate);
    int dressing = 0;
    for (bp::MeshRenderer* renderer : root.GetComponentsInChildren<bp::MeshRenderer>()) {
      ++dressing;
      const bp::Bounds box = WorldBounds(*renderer);
      if (box.max.y < kLowest || box.min.y > kHighest || box.min.z > kTool.z) continue;
      const bp::Vec3 nearest = box.ClosestPoint({kTool.x, box.Center().y, kTool.z});
      const float across =
          glm::distance(bp::Vec2{nearest.x, nearest.z}, bp::Vec2{kTool.x, kTool.z});
      if (across < kNearest || across > kFarthest) continue;
      ADD_FAILURE() << map.name << ": " << renderer->Owner().Name() << " stands behind the circle, "
                    << across << " m from the tool, " << box.min.y << " to " << box.max.y
                    << " m up";
    }
    EXPECT_GT(dressing, 10) << map.name << " is dressed";
    bp::Destroy(root);
    Step();
  }
}

}  // namespace
}  // namespace content
