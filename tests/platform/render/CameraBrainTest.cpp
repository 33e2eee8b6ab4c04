/*
 * Checks how the brain picks one live view among the enabled virtual cameras and drives the tagged
 * main camera from it. Each test creates or changes views, steps the engine so the brain can
 * react, then reads the real camera's position and field of view or the brain's own state. Blend
 * tests pass explicit step lengths, because their expected values depend on the time elapsed since
 * the switch.
 */
#include "platform/render/CameraBrain.h"

#include "platform/engine/Destroy.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class CameraBrainTest : public EngineFixture {
 protected:
  CameraBrainTest() : brain(engine.AddService<CameraBrain>()) {
    GameObject& object = Create("Main Camera");
    object.SetTag(Camera::kMainCameraTag);
    camera = &object.AddComponent<Camera>();
  }

  // The fields are set after the component is added, so callers must step before expecting the
  // camera to show them. Priority 10 is the default here; tests pass a lower or higher number to
  // decide which view wins.
  VirtualCamera& View(const char* name, Vec3 position, float fov, int priority = 10) {
    GameObject& object = Create(name);
    object.GetTransform().SetPosition(position);
    auto& view = object.AddComponent<VirtualCamera>();
    view.fieldOfView = fov;
    view.priority = priority;
    return view;
  }

  Vec3 CameraPosition() const { return camera->GetTransform().Position(); }

  CameraBrain& brain;
  Camera* camera;
};

TEST_F(CameraBrainTest, TheFirstViewIsTakenAtOnce) {
  View("Top", {0.0f, 10.0f, 0.0f}, 40.0f);
  Step();
  EXPECT_EQ(CameraPosition(), Vec3(0.0f, 10.0f, 0.0f));
  EXPECT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_FALSE(brain.IsBlending());
}

// A reloaded scene brings a fresh main camera: sweeping in from wherever it was made
// would fly through the scenery.
TEST_F(CameraBrainTest, ANewMainCameraTakesItsFirstViewAtOnce) {
  VirtualCamera& first = View("First", {0.0f, 10.0f, 0.0f}, 40.0f);
  Step();
  camera->Owner().SetActive(false);
  first.SetEnabled(false);
  GameObject& fresh = Create("Fresh Camera");
  fresh.SetTag(Camera::kMainCameraTag);
  Camera& freshCamera = fresh.AddComponent<Camera>();
  View("Next", {5.0f, 2.0f, 0.0f}, 50.0f);
  // A tenth of a second is well inside the usual half-second blend, so a brain that blended from
  // the old view would still be blending here.
  Step(1, 0.1);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(freshCamera.GetTransform().Position(), Vec3(5.0f, 2.0f, 0.0f));
}

TEST_F(CameraBrainTest, SwitchingViewsBlendsWithEasingOverHalfASecond) {
  VirtualCamera& a = View("A", {0.0f, 0.0f, 0.0f}, 40.0f);
  VirtualCamera& b = View("B", {10.0f, 0.0f, 0.0f}, 60.0f);
  // B is switched off before the first step, so A is live first and the later swap is a real
  // change from A to B.
  b.SetEnabled(false);
  Step();
  a.SetEnabled(false);
  b.SetEnabled(true);
  Step(1, 0.1);
  EXPECT_EQ(brain.LiveCamera(), &b);
  EXPECT_TRUE(brain.IsBlending());
  // Eased: after a fifth of the time, less than a fifth of the way.
  EXPECT_GT(CameraPosition().x, 0.0f);
  EXPECT_LT(CameraPosition().x, 2.0f);
  // This brings the elapsed time to 0.1 + 0.15 = 0.25 s, half the blend. Position is then midway
  // between 0 and 10, and field of view midway between 40 and 60.
  Step(1, 0.15);
  EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);  // halfway at half the time
  EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
  Step(1, 0.25);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(CameraPosition(), Vec3(10.0f, 0.0f, 0.0f));
}

TEST_F(CameraBrainTest, AViewLeavesOverItsOwnBlendTime) {
  struct Case {
    float blendOut;
    bool blendingAfterATenth;
  };
  // The view being left sets the time. After a 0.1 s step, blends of 0 and 0.05 s are over, while
  // one of 2 s is still running.
  for (const Case c : {Case{0.0f, false}, Case{0.05f, false}, Case{2.0f, true}}) {
    VirtualCamera& a = View("A", {0.0f, 0.0f, 0.0f}, 40.0f);
    VirtualCamera& b = View("B", {10.0f, 0.0f, 0.0f}, 60.0f, 5);
    a.blendOut = c.blendOut;
    Step();
    a.SetEnabled(false);
    Step(1, 0.1);
    EXPECT_EQ(brain.IsBlending(), c.blendingAfterATenth) << c.blendOut;
    // Both views go before the next case creates its own pair; a leftover A or B would compete
    // with the new ones for the live place.
    Destroy(a.Owner());
    Destroy(b.Owner());
    Step();
  }
}

TEST_F(CameraBrainTest, ACutSkipsTheBlend) {
  VirtualCamera& a = View("A", {0.0f, 0.0f, 0.0f}, 40.0f);
  View("B", {10.0f, 0.0f, 0.0f}, 60.0f, 5);
  Step();
  // The cut is requested before the switch and applies to the change found in the next step, when
  // B, held back by priority 5, takes over from A.
  brain.Cut();
  a.SetEnabled(false);
  Step();
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(CameraPosition(), Vec3(10.0f, 0.0f, 0.0f));
}

TEST_F(CameraBrainTest, HighestPriorityWinsAndTiesGoToTheLatestEnabled) {
  VirtualCamera& low = View("Low", {}, 40.0f, 1);
  VirtualCamera& high = View("High", {}, 40.0f, 20);
  Step();
  EXPECT_EQ(brain.LiveCamera(), &high);
  VirtualCamera& tie = View("Tie", {}, 40.0f, 20);
  Step();
  EXPECT_EQ(brain.LiveCamera(), &tie);
  // One rival is removed by disabling its component and the other by deactivating its object; both
  // must drop out, leaving even priority 1 to win.
  high.SetEnabled(false);
  tie.Owner().SetActive(false);
  Step();
  EXPECT_EQ(brain.LiveCamera(), &low);
}

TEST_F(CameraBrainTest, FollowAndLookAtTargetsWithOffsets) {
  GameObject& runner = Create("Runner");
  runner.GetTransform().SetPosition({2.0f, 0.0f, 5.0f});
  VirtualCamera& follow = View("Follow", {}, 50.0f);
  follow.SetFollow(&runner.GetTransform());
  follow.followOffset = {0.0f, 3.0f, -6.0f};
  follow.SetLookAt(&runner.GetTransform());
  follow.lookAtOffset = {0.0f, 1.0f, 0.0f};
  Step();
  // The runner's (2, 0, 5) plus the offset (0, 3, -6). The runner is unrotated, so this does not
  // show whether the offset turns with its target.
  EXPECT_EQ(CameraPosition(), Vec3(2.0f, 3.0f, -1.0f));
  const Vec3 toTarget = glm::normalize(Vec3{2.0f, 1.0f, 5.0f} - CameraPosition());
  // For unit vectors a dot product of 1 means the same direction, so the camera faces the runner's
  // position raised by the look-at offset, (2, 1, 5).
  EXPECT_NEAR(glm::dot(camera->GetTransform().Forward(), toTarget), 1.0f, 1e-5f);

  runner.GetTransform().SetPosition({2.0f, 0.0f, 9.0f});
  Step();
  EXPECT_EQ(CameraPosition(), Vec3(2.0f, 3.0f, 3.0f));
}

TEST_F(CameraBrainTest, ADestroyedTargetLeavesTheViewWhereItWas) {
  GameObject& runner = Create("Runner");
  VirtualCamera& view = View("Follow", {}, 50.0f);
  view.SetFollow(&runner.GetTransform());
  view.followOffset = {0.0f, 2.0f, 0.0f};
  Step();
  Destroy(runner);
  Step(2);
  EXPECT_EQ(view.Follow(), nullptr);
  // The runner stood at the origin, so the last followed position, the offset itself, must outlast
  // it.
  EXPECT_EQ(CameraPosition(), Vec3(0.0f, 2.0f, 0.0f));
}

TEST_F(CameraBrainTest, RaisesTheChangeOfLiveView) {
  VirtualCamera& a = View("A", {}, 40.0f);
  std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
  brain.liveChanged.AddListener(
      [&](VirtualCamera* from, VirtualCamera* to) { changes.emplace_back(from, to); });
  Step();
  // Priority 11 just beats A's default 10, so B takes over while A stays enabled.
  VirtualCamera& b = View("B", {}, 40.0f, 11);
  Step();
  ASSERT_EQ(changes.size(), 2u);
  // The cast gives the pair the same element types as those stored in the vector; a bare nullptr
  // would deduce a different type.
  EXPECT_EQ(changes[0], std::make_pair(static_cast<VirtualCamera*>(nullptr), &a));
  EXPECT_EQ(changes[1], std::make_pair(&a, &b));
}

}  // namespace
}  // namespace bp::test
