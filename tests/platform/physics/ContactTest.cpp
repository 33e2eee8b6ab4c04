/*
 * Runs the physics world step by step and checks which contact callbacks reach which objects.
 * Recorders attached to both sides of a contact collect enters and exits, so the tests can compare
 * the two views of one event. Covered are triggers, solid collisions, kinematic overlaps,
 * colliders on child objects, ignored layers, and colliders that are disabled or destroyed while
 * touching. Contacts are found during a step, so every change to the scene is followed by steps
 * before the recorders are read.
 */
#include "PhysicsFixture.h"
#include "platform/engine/Destroy.h"

namespace bp::test {
namespace {

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, ControllerWalkingThroughTriggerEntersAndExitsOnceOnBoth) {
  Ground();
  GameObject& zone = Box("Zone", {0.0f, 1.0f, 4.0f}, {4.0f, 2.0f, 1.0f});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& zoneRecorder = zone.AddComponent<ContactRecorder>();
  GameObject& walker = Create("Walker");
  walker.SetLayer(Layers::kPlayer);
  walker.GetTransform().SetPosition({0.0f, 1.05f, 0.0f});
  auto& controller = walker.AddComponent<CharacterController>();
  auto& walkerRecorder = walker.AddComponent<ContactRecorder>();

  // Guards the checks inside the loop: if the walker never reached the zone they would be skipped,
  // and the test would pass without them.
  bool wasInside = false;
  for (int frame = 0; frame < 200; ++frame) {
    controller.SimpleMove({0.0f, 0.0f, 3.0f});
    Steps(1);
    const float z = walker.GetTransform().Position().z;
    // The zone spans z from 3.5 to 4.5, so the walker's centre is well inside here. At 3 units per
    // second and 0.02 s a step it advances 0.06, so several frames land in this band.
    if (z > 4.0f && z < 4.2f) {
      wasInside = true;
      EXPECT_EQ(zoneRecorder.triggerEnters, std::vector<std::string>{"Walker"});
      EXPECT_EQ(walkerRecorder.triggerEnters, std::vector<std::string>{"Zone"});
      EXPECT_TRUE(zoneRecorder.triggerExits.empty());
    }
  }
  EXPECT_TRUE(wasInside);
  EXPECT_TRUE(controller.IsGrounded());
  EXPECT_GT(walker.GetTransform().Position().z, 8.0f);
  // One enter for the whole walk shows that the many steps spent inside did not repeat it.
  EXPECT_EQ(zoneRecorder.triggerEnters.size(), 1u);
  EXPECT_EQ(zoneRecorder.triggerExits, std::vector<std::string>{"Walker"});
  EXPECT_EQ(walkerRecorder.triggerEnters.size(), 1u);
  EXPECT_EQ(walkerRecorder.triggerExits, std::vector<std::string>{"Zone"});
}

TEST_F(ContactTest, CollisionReportsPointsNormalsAndBodies) {
  auto& groundRecorder = Ground().AddComponent<ContactRecorder>();
  GameObject& ball = Ball("Ball", {1.0f, 2.0f, 0.0f});
  auto& ballRecorder = ball.AddComponent<ContactRecorder>();
  Steps(60);

  // Sixty steps cover the fall and the rest on the ground, and resting contact must not enter
  // again. The assertion also protects the indexing that follows.
  ASSERT_EQ(ballRecorder.collisionEnters.size(), 1u);
  const Collision& hit = ballRecorder.collisionEnters[0];
  // Each side is told about the other, so the ball gets the ground's collider. The ground has no
  // rigidbody, which leaves that field empty.
  EXPECT_EQ(hit.collider->Owner().Name(), "Ground");
  EXPECT_FALSE(hit.rigidbody);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.x, 1.0f, 0.05f);
  EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // pushes the ball up
  EXPECT_GT(hit.relativeVelocity.y, 1.0f);             // seen from the ball, the ground rushes up

  ASSERT_EQ(groundRecorder.collisionEnters.size(), 1u);
  const Collision& seenByGround = groundRecorder.collisionEnters[0];
  EXPECT_EQ(seenByGround.rigidbody.Get(), ball.GetComponent<Rigidbody>());
  ASSERT_FALSE(seenByGround.contacts.empty());
  // The normal points towards whoever receives the callback, so the ground sees the same contact
  // with the sign turned. The relative velocity flips too, being the other object's speed as seen
  // from the receiver.
  EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_LT(seenByGround.relativeVelocity.y, -1.0f);
  EXPECT_TRUE(ballRecorder.collisionExits.empty());
}

// Animated (kinematic) limbs overlap all the time; only what reacts makes contacts.
TEST_F(ContactTest, OverlappingKinematicBodiesMeetOnceOneReacts) {
  // The expected results belong to the object that stays kinematic throughout; the flags describe
  // what is done to the other one.
  struct Case {
    const char* name;
    bool trigger;        // the mover's collider
    bool turnsDynamic;   // the mover, after a first step
    bool triggerEnters;  // heard by the other body
    bool collides;
  };
  const Case cases[] = {
      {"both kinematic", false, false, false, false},
      {"one turns dynamic", false, true, false, true},
      {"a trigger on a kinematic body", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& still = Ball("Still", {0.0f, 5.0f, 0.0f});
    still.GetComponent<Rigidbody>()->SetKinematic(true);
    auto& heard = still.AddComponent<ContactRecorder>();
    GameObject& mover = Ball("Mover", {0.3f, 5.0f, 0.0f});
    auto& moverBody = *mover.GetComponent<Rigidbody>();
    moverBody.SetKinematic(true);
    // Without gravity the mover stays overlapped after it turns dynamic, so a contact can come
    // only from the switch and not from a fall.
    moverBody.SetUseGravity(false);
    mover.GetComponent<SphereCollider>()->SetTrigger(c.trigger);
    // The overlap exists for two steps while both are kinematic. The switch must therefore start a
    // contact for a pair that is already overlapping, not just for one that newly meets.
    Steps(2);
    if (c.turnsDynamic) moverBody.SetKinematic(false);
    Steps(2);
    EXPECT_EQ(heard.triggerEnters.size(), c.triggerEnters ? 1u : 0u);
    EXPECT_EQ(heard.collisionEnters.empty(), !c.collides);
    Destroy(still);
    Destroy(mover);
    // The step lets the destroyed objects leave the world, since the next case puts its spheres in
    // the same places.
    Steps(1);
  }
}

TEST_F(ContactTest, ColliderOnChildBelongsToBodyAndBothObjectsHear) {
  Ground();
  GameObject& body = Create("Body");
  body.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
  auto& rigidbody = body.AddComponent<Rigidbody>();
  auto& bodyRecorder = body.AddComponent<ContactRecorder>();
  GameObject& foot = scene->CreateObject("Foot", &body.GetTransform());
  foot.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  auto& footCollider = foot.AddComponent<SphereCollider>();
  auto& footRecorder = foot.AddComponent<ContactRecorder>();
  // The child has no rigidbody of its own, so its collider joins the nearest one above it. This
  // already holds before the first step.
  EXPECT_EQ(footCollider.AttachedRigidbody(), &rigidbody);

  Steps(60);
  EXPECT_EQ(bodyRecorder.collisionEnters.size(), 1u);
  EXPECT_EQ(footRecorder.collisionEnters.size(), 1u);
  // The child's sphere (radius 0.5, 1 below the body) rests on the ground.
  EXPECT_NEAR(body.GetTransform().Position().y, 1.5f, 0.05f);
  EXPECT_NEAR(foot.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(ContactTest, DisabledColliderExitsAndDestroyedOneLeavesNothingDangling) {
  Ground();
  GameObject& zone = Box("Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& zoneRecorder = zone.AddComponent<ContactRecorder>();
  GameObject& first = Ball("First", {-1.0f, 1.0f, 0.0f});
  GameObject& second = Ball("Second", {1.0f, 1.0f, 0.0f});
  Steps(2);
  ASSERT_EQ(zoneRecorder.triggerEnters.size(), 2u);

  first.GetComponent<SphereCollider>()->SetEnabled(false);
  Destroy(second);
  Steps(3);
  // Only the disabled collider reports an exit. The destroyed one is dropped without a callback,
  // so no recorder is handed an object that is gone.
  EXPECT_EQ(zoneRecorder.triggerExits, std::vector<std::string>{"First"});

  // The ball has fallen only slightly and is still inside the zone, so switching its collider back
  // on counts as a fresh enter, the third after the first two.
  first.GetComponent<SphereCollider>()->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(zoneRecorder.triggerEnters.size(), 3u);
}

TEST_F(ContactTest, CallbackDestroyingTheOtherObjectIsSafe) {
  struct Smasher final : Component {
    void OnCollisionEnter(const Collision& collision) override {
      // The collider is used again on the next line, so destruction has to wait at least until the
      // callback returns. Both calls change the world while contacts are still being delivered.
      Destroy(collision.collider->Owner());
      collision.collider->SetEnabled(false);
      ++hits;
    }
    int hits = 0;
  };
  auto& smasher = Ground().AddComponent<Smasher>();
  // The balls stand 1.5 apart, from x = -3 to 3, and land in the same period, so several contacts
  // may be waiting when the first callback removes its ball. Five hits mean none was lost or
  // delivered twice.
  for (int i = 0; i < 5; ++i) Ball("Ball" + std::to_string(i), {i * 1.5f - 3.0f, 1.0f, 0.0f});
  Steps(60);
  EXPECT_EQ(smasher.hits, 5);
  // No pair may remain for the removed balls, as it would refer to colliders that no longer exist.
  EXPECT_EQ(PhysicsWorld::Instance().Contacts().PairCount(), 0u);
}

TEST_F(ContactTest, IgnoredLayersPassThroughEachOther) {
  Physics::IgnoreLayerCollision(Layers::kRagdoll, Layers::kGround);
  // Set as ragdoll and ground but read back as ground and ragdoll: the order of the two layers
  // does not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::kGround, Layers::kRagdoll));
  auto& groundRecorder = Ground().AddComponent<ContactRecorder>();
  GameObject& limb = Ball("Limb", {0.0f, 1.0f, 0.0f});
  limb.SetLayer(Layers::kRagdoll);
  Steps(50);
  // One second of free fall covers about 4.9 units, so from a height of 1 the limb ends far below
  // the ground it would otherwise rest on.
  EXPECT_LT(limb.GetTransform().Position().y, -2.0f);
  EXPECT_TRUE(groundRecorder.collisionEnters.empty());
}

}  // namespace
}  // namespace bp::test
