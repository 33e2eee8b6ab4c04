/*
 * Checks ray casts, sphere casts and sphere overlaps against a short row of boxes whose faces lie
 * at known distances. The fixture lays out the row before each test, and the tests compare the
 * owner's name and the hit geometry with values worked out from box centres and sizes. Only the
 * last test steps the engine; the others query straight after creating or moving objects. That
 * last test also adds a moving controller and a layer rule of its own.
 */
#include "PhysicsFixture.h"

namespace bp::test {
namespace {

class QueryTest : public PhysicsFixture {
 protected:
  // Along +Z from the origin: a Default box at 3, a Player box at 6, a trigger at 1.
  void SetUp() override {
    Box("Wall", {0.0f, 0.0f, 3.0f}, Vec3(1.0f), Layers::kDefault);
    Box("Target", {0.0f, 0.0f, 6.0f}, Vec3(1.0f), Layers::kPlayer);
    Box("Zone", {0.0f, 0.0f, 1.0f}, Vec3(0.5f), Layers::kDefault)
        .GetComponent<BoxCollider>()
        ->SetTrigger(true);
  }
  // Returns null when no object has the name; the caller dereferences the result at once, relying
  // on SetUp having made the wall.
  GameObject* FindWall() {
    for (const auto& object : scene->Objects()) {
      if (object->Name() == "Wall") return object.get();
    }
    return nullptr;
  }
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderInTheMask) {
  struct Case {
    LayerMask mask;
    QueryTriggers triggers;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  // The expected distance is the near face, the box centre less half its size: 3 - 0.5 = 2.5 for
  // Wall, 6 - 0.5 = 5.5 for Target and 1 - 0.25 = 0.75 for Zone. Zone is nearest of all, so it
  // wins only where triggers are asked for. No box is on the bullet layer, so that row expects no
  // hit.
  const Case cases[] = {
      {LayerMask::All(), QueryTriggers::Ignore, "Wall", 2.5f},
      {LayerMask::All(), QueryTriggers::Collide, "Zone", 0.75f},
      {LayerMask::Of(Layers::kPlayer), QueryTriggers::Ignore, "Target", 5.5f},
      {LayerMask::GetMask({"Player", "Default"}), QueryTriggers::Ignore, "Wall", 2.5f},
      {LayerMask::Of(Layers::kBullet), QueryTriggers::Collide, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    // The direction has length 2, yet the distances are expected in world units, so the cast must
    // not scale its result by the direction's length.
    const auto hit =
        Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, 100.0f, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(hit) << "mask " << c.mask.bits;
      continue;
    }
    ASSERT_TRUE(hit) << c.expected;
    EXPECT_EQ(hit->collider->Owner().Name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
  }
}

TEST_F(QueryTest, RayShorterThanTheWallMisses) {
  // The ray ends at z = 2, half a unit short of the wall's near face at 2.5.
  EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, axis::Forward, 2.0f));
}

TEST_F(QueryTest, BadQueriesReturnNoHit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vec3(0.0f)));
  EXPECT_FALSE(Physics::Raycast({0.0f, nan, 0.0f}, axis::Forward));
  EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, axis::Forward, -1.0f));
  EXPECT_FALSE(Physics::SphereCast({0.0f, 0.0f, 0.0f}, 0.2f, Vec3(0.0f)));
  EXPECT_FALSE(Physics::SphereCast({0.0f, 0.0f, 0.0f}, -0.2f, axis::Forward));
  // The centre is inside the wall, so an empty result can only come from the negative radius, not
  // from a place with nothing in it.
  EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 3.0f}, -1.0f).empty());
  EXPECT_TRUE(Physics::OverlapSphere({nan, 0.0f, 3.0f}, 1.0f).empty());
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereTouches) {
  const auto hit = Physics::SphereCast({0.0f, 0.0f, 0.0f}, 0.5f, axis::Forward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Owner().Name(), "Wall");
  // The distance is how far the sphere's centre travels: its front touches the face at 2.5 when
  // the centre is at 2.5 - 0.5 = 2.0.
  EXPECT_NEAR(hit->distance, 2.0f, 0.02f);
}

TEST_F(QueryTest, OverlapSphereListsEachColliderInTheMaskOnce) {
  const auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> result;
    for (Collider* c : found) result.push_back(c->Owner().Name());
    // Sorting keeps the comparison independent of the order in which the query reports colliders,
    // while a duplicate would still show.
    std::sort(result.begin(), result.end());
    return result;
  };
  // Midway between the boxes, 1.0 from the wall's far face at 3.5 and from the target's near face
  // at 5.5. Radius 1.2 therefore reaches both and 0.5 reaches neither.
  const Vec3 between{0.0f, 0.0f, 4.5f};
  EXPECT_EQ(names(Physics::OverlapSphere(between, 1.2f)),
            (std::vector<std::string>{"Target", "Wall"}));
  EXPECT_EQ(names(Physics::OverlapSphere(between, 1.2f, LayerMask::Of(Layers::kPlayer))),
            std::vector<std::string>{"Target"});
  EXPECT_TRUE(Physics::OverlapSphere(between, 0.5f).empty());
  EXPECT_EQ(names(Physics::OverlapSphere({0.0f, 0.0f, 1.0f}, 0.1f, LayerMask::All(),
                                         QueryTriggers::Collide)),
            std::vector<std::string>{"Zone"});
}

TEST_F(QueryTest, QueriesSeeTransformsMovedThisFrame) {
  GameObject& wall = *FindWall();
  // No step follows the move. A query using the old pose would still report Wall at 2.5 instead of
  // Target at 5.5.
  wall.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
  const auto hit = Physics::Raycast({0.0f, 0.0f, 0.0f}, axis::Forward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Owner().Name(), "Target");
  EXPECT_NEAR(wall.GetComponent<BoxCollider>()->GetBounds().Center().z, 10.0f, 1e-4f);
  EXPECT_NEAR(wall.GetComponent<BoxCollider>()->ClosestPointOnBounds({0.0f, 0.0f, 0.0f}).z, 9.5f,
              0.05f);
}

// A walking capsule syncs only what it can bump into; a shot at a limb moved this frame
// must still find the limb where it now is.
TEST_F(QueryTest, LimbMovedThisFrameIsFoundAfterAControllerMoveThatIgnoresItsLayer) {
  Physics::IgnoreLayerCollision(Layers::kPlayer, Layers::kRagdoll, true);
  GameObject& character = Create("Character");
  GameObject& limb = scene->CreateObject("Limb", &character.GetTransform());
  limb.SetLayer(Layers::kRagdoll);
  limb.AddComponent<Rigidbody>().SetKinematic(true);
  limb.AddComponent<SphereCollider>().SetRadius(0.3f);
  GameObject& walker = Create("Walker");
  walker.SetLayer(Layers::kPlayer);
  walker.GetTransform().SetPosition({-5.0f, 1.05f, 0.0f});
  auto& controller = walker.AddComponent<CharacterController>();
  Steps(1);

  // Moving the parent carries the limb to (4, 2, 0) with no step in between. The controller then
  // moves on a layer that ignores the limb's, before the ray asks for the limb.
  character.GetTransform().SetPosition({4.0f, 2.0f, 0.0f});
  controller.Move({0.1f, 0.0f, 0.0f});
  const LayerMask ragdoll = LayerMask::Of(Layers::kRagdoll);
  const auto hit = Physics::Raycast({4.0f, 5.0f, 0.0f}, -axis::Up, 10.0f, ragdoll);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Owner().Name(), "Limb");
  // The limb's centre is at y = 2 and its radius is 0.3, so the downward ray meets its top at 2.3.
  EXPECT_NEAR(hit->point.y, 2.3f, 0.01f);
  EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, -axis::Up, 10.0f, ragdoll))
      << "nothing left where the limb was";
}

}  // namespace
}  // namespace bp::test
