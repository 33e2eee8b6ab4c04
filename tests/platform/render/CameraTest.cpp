/*
 * Checks the camera's conversions between screen and world, the choice of the main camera, and the
 * UI's projection through it. The fixture registers a render service with a null renderer and a
 * 1080 x 2340 frame, which supplies the screen size behind the expected pixel values. Screen
 * points have their origin at the bottom left and carry the depth along the view in z. Most
 * expectations are read straight after a change, with no step.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Destroy.h"
#include "platform/render/RenderService.h"
#include "platform/ui/UiService.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class CameraTest : public EngineFixture {
 protected:
  CameraTest() {
    engine.AddService<RenderService>(std::make_unique<NullRenderer>(), PixelSize{1080, 2340});
    GameObject& object = Create("Main Camera");
    object.SetTag(Camera::kMainCameraTag);
    camera = &object.AddComponent<Camera>();
    // The camera is off the origin and turned on two axes, so a conversion that ignored position
    // or mixed up axes would not pass by coincidence.
    object.GetTransform().SetPosition({1.0f, 5.0f, -8.0f});
    object.GetTransform().SetRotation(Euler(25.0f, 15.0f, 0.0f));
  }

  Camera* camera;
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  // The screen centre, two opposite corners and an inner point, at depths from 0.5 to 50. The z
  // value must survive the round trip too, since it is what places the point along its ray.
  const Vec3 cases[] = {{540.0f, 1170.0f, 10.0f},
                        {0.0f, 0.0f, 1.0f},
                        {1080.0f, 2340.0f, 50.0f},
                        {200.0f, 1900.0f, 0.5f}};
  for (const Vec3& screen : cases) {
    const Vec3 world = camera->ScreenToWorldPoint(screen);
    const Vec3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, screen.x, 0.05f) << screen.x << "," << screen.y;
    EXPECT_NEAR(back.y, screen.y, 0.05f) << screen.x << "," << screen.y;
    EXPECT_NEAR(back.z, screen.z, 1e-3f);
  }
}

TEST_F(CameraTest, TheScreenCentreLiesAheadAndRightAndUpGoTheRightWay) {
  Transform& eye = camera->GetTransform();
  const Vec3 ahead = eye.Position() + eye.Forward() * 10.0f;
  const Vec3 centre = camera->WorldToScreenPoint(ahead);
  EXPECT_NEAR(centre.x, 540.0f, 0.05f);
  EXPECT_NEAR(centre.y, 1170.0f, 0.05f);
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  // Origin bottom left: right of the view has larger x, above it larger y.
  EXPECT_GT(camera->WorldToScreenPoint(ahead + eye.Right()).x, centre.x);
  EXPECT_GT(camera->WorldToScreenPoint(ahead + eye.Up()).y, centre.y);
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughItsWorldPoint) {
  const Vec2 screen{300.0f, 700.0f};
  const Ray ray = camera->ScreenPointToRay(screen);
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  // With a unit direction, this point is 20 units along the ray. Every point on the ray projects
  // to the same pixel, so x and y must come back as 300 and 700.
  const Vec3 onRay = ray.GetPoint(20.0f);
  const Vec3 back = camera->WorldToScreenPoint(onRay);
  EXPECT_NEAR(back.x, screen.x, 0.05f);
  EXPECT_NEAR(back.y, screen.y, 0.05f);
}

TEST_F(CameraTest, TheVerticalFieldOfViewSpansTheScreenHeight) {
  // Without rotation the world's Y and Z axes match the view's up and forward, so the offset (0,
  // 10, 10) really is 10 up and 10 ahead. Half the view height at that depth is 10 * tan(45°) =
  // 10.
  camera->GetTransform().SetRotation(IdentityRotation());
  camera->fieldOfView = 90.0f;
  // At 90 degrees a point 10 m ahead and 10 m up sits on the top edge.
  const Vec3 top =
      camera->WorldToScreenPoint(camera->GetTransform().Position() + Vec3{0.0f, 10.0f, 10.0f});
  EXPECT_NEAR(top.y, 2340.0f, 0.1f);
}

TEST_F(CameraTest, ADegenerateScreenSizeDoesNotDivideByZero) {
  engine.Service<RenderService>()->SetFrameSize({0, 0});
  // Dividing 0 by 0 would give NaN, and this comparison fails for NaN as well as for zero. The two
  // checks below catch a bad aspect that spreads into the conversions.
  EXPECT_GT(camera->Aspect(), 0.0f);
  EXPECT_TRUE(IsFinite(camera->ScreenToWorldPoint({0.0f, 0.0f, 5.0f})));
  EXPECT_TRUE(IsFinite(camera->ScreenPointToRay({0.0f, 0.0f}).direction));
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
  GameObject& other = scene->CreateObject("Other");
  other.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  // With the tagged camera inactive, an active camera without the tag is the fallback instead of
  // no camera at all.
  camera->Owner().SetActive(false);
  EXPECT_EQ(Camera::Main(), other.GetComponent<Camera>());
}

// Main() is kept from frame to frame: every change that can move it must be seen at once.
TEST_F(CameraTest, MainFollowsEveryChangeThatCanMoveIt) {
  Camera& untagged = scene->CreateObject("Untagged").AddComponent<Camera>();
  GameObject& hidden = scene->CreateObject("Hidden");
  hidden.SetActive(false);
  // Asking before anything changes gives a kept answer the chance to go stale. The checks that
  // follow run without a step until the destruction at the end, so each change must take effect at
  // once.
  ASSERT_EQ(Camera::Main(), camera);

  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &untagged) << "a disabled camera";
  camera->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), camera);

  // The camera's own active flag is untouched; only its new parent is inactive, so the lookup must
  // take the whole hierarchy into account.
  camera->Owner().GetTransform().SetParent(&hidden.GetTransform());
  EXPECT_EQ(Camera::Main(), &untagged) << "moved under an inactive parent";
  camera->Owner().GetTransform().SetParent(nullptr);
  EXPECT_EQ(Camera::Main(), camera);

  camera->Owner().SetTag("Untagged");
  untagged.Owner().SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(), &untagged) << "the tag moved";

  Camera& added = scene->CreateObject("Added").AddComponent<Camera>();
  added.Owner().SetTag(Camera::kMainCameraTag);
  // Both cameras carry the tag at this point, so once this one is gone the answer must pass to the
  // other tagged camera.
  Destroy(untagged.Owner());
  Step();
  EXPECT_EQ(Camera::Main(), &added) << "the tagged one destroyed";
}

TEST_F(CameraTest, TheUiSeesTheWorldThroughTheMainCamera) {
  const Vec3 ahead = camera->ScreenToWorldPoint({200.0f, 1900.0f, 12.0f});
  const std::optional<Vec2> onScreen = ui::Ui().WorldToScreen(ahead);
  ASSERT_TRUE(onScreen.has_value());
  EXPECT_NEAR(onScreen->x, 200.0f, 0.05f);
  EXPECT_NEAR(onScreen->y, 1900.0f, 0.05f);
  // One unit behind the eye. Such a point has no place on the screen, so the UI must return an
  // empty result rather than a mirrored position.
  const Vec3 behind =
      camera->Owner().GetTransform().Position() - camera->Owner().GetTransform().Forward();
  EXPECT_FALSE(ui::Ui().WorldToScreen(behind).has_value());
  camera->Owner().SetActive(false);
  // The same point was visible a moment ago; with no active camera left, there is nothing to
  // project through.
  EXPECT_FALSE(ui::Ui().WorldToScreen(ahead).has_value());
}

// A label lifted over a head must clear it from above as well as from the side.
TEST_F(CameraTest, ALiftGoesTowardsTheTopOfTheViewWhereverTheCameraLooks) {
  // At 90 degrees the camera looks straight down. Lifting the centre point along world up would
  // only bring it nearer the eye and leave it at the same pixel, so the lift has to follow the
  // view's up direction to raise y.
  for (const float pitch : {0.0f, 25.0f, 90.0f}) {
    camera->GetTransform().SetRotation(Euler(pitch, 15.0f, 0.0f));
    const Vec3 ahead = camera->ScreenToWorldPoint({540.0f, 1170.0f, 12.0f});
    const std::optional<Vec2> head = ui::Ui().WorldToScreen(ahead);
    const std::optional<Vec2> lifted = ui::Ui().WorldToScreen(ahead, 0.5f);
    ASSERT_TRUE(head && lifted) << pitch;
    EXPECT_NEAR(lifted->x, head->x, 0.05f) << pitch;
    EXPECT_GT(lifted->y, head->y + 10.0f) << pitch;
  }
}

}  // namespace
}  // namespace bp::test
