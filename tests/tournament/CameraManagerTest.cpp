/*
 * Exercises switching between views, the slow-motion zoom on a target and the plain field-of-view
 * zoom. Cameras() builds a manager with three views, each at 40 degrees, and a test then calls the
 * manager and reads the cameras back. Switching and placing show at once, while field-of-view
 * changes need Step, which runs frames at 60 to the second.
 */
#include "tournament/CameraManager.h"

#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "platform/engine/Time.h"

namespace {

using Core::CameraManager;
using Core::CameraView;

class CameraManagerTest : public bp::test::RoundFixture {
 protected:
  CameraManager& Cameras() {
    CameraManager* manager = nullptr;
    Build([&] {
      manager = &Create("Cameras").AddComponent<CameraManager>();
      // StartingCam goes in first and is the view expected to be live from the start. The list is
      // filled inside Build, so it is complete when the manager picks that view.
      for (auto view : {CameraView::StartingCam, CameraView::FollowCam, CameraView::ZoomerCam}) {
        auto& camera = Create(Core::ToString(view)).AddComponent<bp::VirtualCamera>();
        camera.fieldOfView = 40.0f;
        manager->virtualCameras.emplace_back(view, &camera);
      }
    });
    return *manager;
  }
  static int EnabledCount(const CameraManager& manager) {
    int enabled = 0;
    for (const auto& [view, camera] : manager.virtualCameras) enabled += camera->Enabled();
    return enabled;
  }
};

TEST_F(CameraManagerTest, FirstViewIsLiveAtStartAndOneViewAtATime) {
  auto& cameras = Cameras();
  EXPECT_EQ(cameras.ActiveCamera(), cameras.GetCamera(CameraView::StartingCam));
  cameras.ActivateCamera(CameraView::FollowCam);
  // Activating the live view again must leave it enabled and must not enable a second one.
  cameras.ActivateCamera(CameraView::FollowCam);
  EXPECT_EQ(cameras.ActiveCamera(), cameras.GetCamera(CameraView::FollowCam));
  EXPECT_TRUE(cameras.ActiveCamera()->Enabled());
  EXPECT_EQ(EnabledCount(cameras), 1);
}

TEST_F(CameraManagerTest, ViewNotSetUpIsNoneAndCannotBeActivated) {
  auto& cameras = Cameras();
  EXPECT_EQ(cameras.GetCamera(CameraView::PartyHouseCam), nullptr);
  // The request is refused with a log line, and the live view stays as it was.
  cameras.ActivateCamera(CameraView::PartyHouseCam);
  EXPECT_TRUE(log->Contains("No virtual camera for the view PartyHouseCam"));
  EXPECT_EQ(cameras.ActiveCamera(), cameras.GetCamera(CameraView::StartingCam));
}

TEST_F(CameraManagerTest, SlowMotionZoomNarrowsToTwentyDegreesInOneRealSecond) {
  auto& cameras = Cameras();
  auto& target = Create("Runner");
  auto& hip = Create("Hip");
  hip.SetTag("Hip");
  hip.GetTransform().SetParent(&target.GetTransform());
  cameras.ZoomInSlowMotionTo(target.GetTransform());
  auto* zoomer = cameras.GetCamera(CameraView::ZoomerCam);
  EXPECT_EQ(cameras.ActiveCamera(), zoomer);
  EXPECT_EQ(zoomer->LookAt(), &hip.GetTransform());
  EXPECT_FLOAT_EQ(bp::Time::Scale(), 0.33f);
  // The fixed step shrinks with the scale: 0.02 * 0.33 = 0.0066 game seconds still last 0.02 real
  // seconds, so physics steps come as often as before.
  EXPECT_FLOAT_EQ(bp::Time::FixedStep(), 0.02f * 0.33f);
  // The zoom runs on unscaled time. Half of its 60 frames takes 40 degrees half way to 20, which
  // is 30; on time scaled by 0.33 the check at 62 frames would find it only about a third through.
  Step(30);
  EXPECT_NEAR(zoomer->fieldOfView, 30.0f, 0.5f);
  Step(32);
  EXPECT_FLOAT_EQ(zoomer->fieldOfView, 20.0f);
}

TEST_F(CameraManagerTest, ZoomOnATargetWithoutAHipLooksAtTheTarget) {
  auto& cameras = Cameras();
  auto& target = Create("Runner");
  cameras.ZoomInSlowMotionTo(target.GetTransform());
  EXPECT_EQ(cameras.GetCamera(CameraView::ZoomerCam)->LookAt(), &target.GetTransform());
}

// Off to the course's middle side of the hip, whichever side of the course the body lies.
TEST_F(CameraManagerTest, TheZoomerTakesItsPlaceFromTheShotCharactersHipTowardsTheMiddle) {
  struct Case {
    float runnerX;
    bp::Vec3 offset;
    bp::Vec3 expected;
  };
  // In the first case the hip is at (2, 0.5, 15 + 1), so the offset gives y 0.5 + 4 = 4.5 and z 16
  // - 6 = 10. Off the middle only the size of the offset's x counts, taken towards x = 0: 2 - 1 =
  // 1 and -2 + 1 = -1. A runner at 0 with offset 1 ends at 1.
  const Case cases[] = {
      {2.0f, {1.0f, 4.0f, -6.0f}, {1.0f, 4.5f, 10.0f}},
      {2.0f, {-1.0f, 4.0f, -6.0f}, {1.0f, 4.5f, 10.0f}},
      {-2.0f, {1.0f, 4.0f, -6.0f}, {-1.0f, 4.5f, 10.0f}},
      {-2.0f, {-1.0f, 4.0f, -6.0f}, {-1.0f, 4.5f, 10.0f}},
      {0.0f, {1.0f, 4.0f, -6.0f}, {1.0f, 4.5f, 10.0f}},
  };
  auto& cameras = Cameras();
  auto& target = Create("Runner");
  auto& hip = Create("Hip");
  hip.SetTag("Hip");
  hip.GetTransform().SetParent(&target.GetTransform());
  hip.GetTransform().SetLocalPosition({0.0f, 0.5f, 1.0f});
  for (const Case& c : cases) {
    cameras.zoomerOffset = c.offset;
    target.GetTransform().SetPosition({c.runnerX, 0.0f, 15.0f});
    cameras.ZoomInSlowMotionTo(target.GetTransform());
    const bp::Vec3 at = cameras.GetCamera(CameraView::ZoomerCam)->GetTransform().Position();
    EXPECT_LT(glm::distance(at, c.expected), 1e-4f)
        << "runner at " << c.runnerX << ", offset x " << c.offset.x;
  }
}

TEST_F(CameraManagerTest, WithoutAnOffsetTheZoomerStaysWhereTheSceneSetIt) {
  auto& cameras = Cameras();
  auto* zoomer = cameras.GetCamera(CameraView::ZoomerCam);
  zoomer->GetTransform().SetPosition({0.0f, 2.5f, -5.0f});
  auto& target = Create("Runner");
  target.GetTransform().SetPosition({2.0f, 0.0f, 15.0f});
  cameras.ZoomInSlowMotionTo(target.GetTransform());
  EXPECT_EQ(zoomer->GetTransform().Position(), bp::Vec3(0.0f, 2.5f, -5.0f));
}

TEST_F(CameraManagerTest, FieldOfViewZoomEasesInAndOutAndComesBack) {
  auto& cameras = Cameras();
  auto& lens = *cameras.GetCamera(CameraView::FollowCam);
  cameras.Zoom(lens, 10.0f, 0.5f);
  Step(3);
  // After 3 of 30 frames a linear zoom would already be down at 39.
  EXPECT_GT(lens.fieldOfView, 39.9f) << "eased in: hardly moved at first";
  Step(12);
  EXPECT_NEAR(lens.fieldOfView, 35.0f, 2.0f) << "half way at half time, within a frame";
  // That makes 35 frames, five more than half a second, so the zoom has ended and must hold its
  // end value.
  Step(20);
  EXPECT_FLOAT_EQ(lens.fieldOfView, 30.0f);
  // The amount is subtracted, so a negative one widens the view.
  cameras.Zoom(lens, -10.0f, 0.5f);
  Step(35);
  EXPECT_FLOAT_EQ(lens.fieldOfView, 40.0f) << "zooming back lands where it began";
}

}  // namespace
