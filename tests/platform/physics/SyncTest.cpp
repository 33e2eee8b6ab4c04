// The world pushes to Bullet only what moved since it last looked. Whatever way game code
// moves a collider, the next query and the next step must find it where it now is.
#include <functional>

#include "PhysicsFixture.h"
#include "platform/engine/Destroy.h"

namespace bp::test {
namespace {

class SyncTest : public PhysicsFixture {
 protected:
  // Straight down through x, from above everything the tests build.
  static std::optional<RaycastHit> Down(float x) {
    return Physics::Raycast({x, 10.0f, 0.0f}, -axis::Up, 20.0f);
  }
  static std::string NameDown(float x) {
    const auto hit = Down(x);
    return hit ? hit->collider->Owner().Name() : "nothing";
  }
};

struct MoveCase {
  const char* how;
  // Builds the moving thing at x = 0; returns the move that takes it to x = 5.
  std::function<std::function<void()>(Scene& scene, GameObject& holder, GameObject& mover)> build;
};

TEST_F(SyncTest, AMovedColliderIsFoundWhereItNowIsByTheNextQueryAndStep) {
  const auto kinematic = [](GameObject& object) {
    object.AddComponent<SphereCollider>().SetRadius(0.5f);
    object.AddComponent<Rigidbody>().SetKinematic(true);
  };
  const auto staticBox = [](GameObject& object) {
    object.AddComponent<BoxCollider>().SetSize(Vec3(1.0f));
  };
  const MoveCase cases[] = {
      {"kinematic body moved itself",
       [&](Scene&, GameObject&, GameObject& mover) {
         kinematic(mover);
         return [&mover] { mover.GetTransform().SetPosition({5.0f, 0.0f, 0.0f}); };
       }},
      {"kinematic body moved by its parent",
       [&](Scene&, GameObject& holder, GameObject& mover) {
         kinematic(mover);
         return [&holder] { holder.GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f}); };
       }},
      {"kinematic body swung round by its grandparent's turn",
       [&](Scene& scene, GameObject& holder, GameObject& mover) {
         GameObject& pivot = scene.CreateObject("Pivot");
         pivot.GetTransform().SetPosition({2.5f, 0.0f, 0.0f});
         holder.GetTransform().SetParent(&pivot.GetTransform());
         kinematic(mover);
         return [&pivot] { pivot.GetTransform().SetLocalRotation(Euler(0.0f, 180.0f, 0.0f)); };
       }},
      {"static collider reparented without keeping its world pose",
       [&](Scene& scene, GameObject&, GameObject& mover) {
         mover.GetTransform().SetParent(nullptr);
         staticBox(mover);
         GameObject& shelf = scene.CreateObject("Shelf");
         shelf.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
         return [&mover, &shelf] { mover.GetTransform().SetParent(&shelf.GetTransform(), false); };
       }},
      {"static collider moved by its parent",
       [&](Scene&, GameObject& holder, GameObject& mover) {
         staticBox(mover);
         return [&holder] { holder.GetTransform().SetPosition({5.0f, 0.0f, 0.0f}); };
       }},
      {"dynamic body teleported after a step wrote its pose",
       [&](Scene&, GameObject&, GameObject& mover) {
         mover.AddComponent<SphereCollider>().SetRadius(0.5f);
         mover.AddComponent<Rigidbody>().SetUseGravity(false);
         return [&mover] { mover.GetComponent<Rigidbody>()->SetPosition({5.0f, 0.0f, 0.0f}); };
       }},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.how);
    GameObject& holder = Create("Holder");
    GameObject& mover = scene->CreateObject("Mover", &holder.GetTransform());
    const auto move = c.build(*scene, holder, mover);
    // Two steps and a query: every cache has read the old pose and seen it unchanged.
    Steps(2);
    ASSERT_EQ(NameDown(0.0f), "Mover");

    move();
    EXPECT_EQ(NameDown(5.0f), "Mover");
    EXPECT_EQ(NameDown(0.0f), "nothing");
    Steps(1);
    EXPECT_NEAR(mover.GetTransform().Position().x, 5.0f, 1e-4f) << "the step kept the move";
    EXPECT_EQ(NameDown(5.0f), "Mover");
    for (const auto& object : scene->Objects()) {
      if (!object->GetTransform().Parent()) Destroy(*object);
    }
    Step(1);
  }
}

TEST_F(SyncTest, AControllersMoveIsSeenByTheNextQueryTheNextSweepAndTheNextStep) {
  Ground();
  GameObject& zone = Box("Zone", {3.0f, 1.0f, 0.0f}, {0.6f, 2.0f, 4.0f});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& zoneRecorder = zone.AddComponent<ContactRecorder>();
  const auto walker = [this](const char* name, float x) -> CharacterController& {
    GameObject& object = Create(name);
    object.SetLayer(Layers::kPlayer);
    object.GetTransform().SetPosition({x, 1.05f, 0.0f});
    return object.AddComponent<CharacterController>();
  };
  CharacterController& first = walker("First", 0.0f);
  CharacterController& second = walker("Second", -3.0f);
  Steps(2);

  first.Move({3.0f, 0.0f, 0.0f});
  EXPECT_EQ(NameDown(3.0f), "First");
  EXPECT_EQ(NameDown(0.0f), "Ground");
  // The second walks through where the first stood and stops against where it stands now.
  second.Move({6.0f, 0.0f, 0.0f});
  EXPECT_NEAR(second.GetTransform().Position().x, 2.0f, 0.05f);
  EXPECT_TRUE(zoneRecorder.triggerEnters.empty());
  Steps(1);
  EXPECT_EQ(zoneRecorder.triggerEnters, std::vector<std::string>{"First"});

  // Placed by hand after its move: the next query sees the hand, not the move.
  first.GetTransform().SetPosition({-6.0f, 1.05f, 0.0f});
  EXPECT_EQ(NameDown(-6.0f), "First");
  EXPECT_EQ(NameDown(3.0f), "Ground");
}

}  // namespace
}  // namespace bp::test
