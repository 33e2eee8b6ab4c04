#include "PhysicsFixture.h"
#include "platform/engine/Time.h"

namespace bp::test {
namespace {

// Records the body's height before each fixed step, with the game time the world has run.
class FallRecorder final : public Component {
 public:
  void OnFixedStep() override {
    curve.emplace_back(elapsed, GetTransform().Position().y);
    elapsed += Time::FixedStep();
  }
  std::vector<std::pair<double, float>> curve;
  double elapsed = 0.0;
};

class BodyTest : public PhysicsFixture {
 protected:
  std::vector<std::pair<double, float>> FallCurve(const std::string& name, double seconds) {
    GameObject& ball = Ball(name, {0.0f, 100.0f, 0.0f});
    auto& recorder = ball.AddComponent<FallRecorder>();
    while (recorder.elapsed < seconds) Step();
    auto curve = recorder.curve;
    Destroy(ball);
    Step();
    return curve;
  }
};

TEST_F(BodyTest, FastSphereDoesNotTunnelThroughThinCapsule) {
  GameObject& post = Create("Post");
  post.GetTransform().SetPosition({0.0f, 1.0f, 5.0f});
  auto& capsule = post.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.1f);
  capsule.SetHeight(2.0f);
  auto& postRecorder = post.AddComponent<ContactRecorder>();
  // Several offsets across the capsule's width and launch phases against the step grid.
  for (int shot = 0; shot < 12; ++shot) {
    const float across = -0.08f + 0.016f * static_cast<float>(shot % 11);
    const float start = -0.3f * static_cast<float>(shot);
    GameObject& bullet = Ball("Bullet" + std::to_string(shot), {across, 1.0f, start}, 0.05f);
    auto& body = *bullet.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetCollisionDetectionMode(CollisionDetection::Continuous);
    body.SetVelocity({0.0f, 0.0f, 150.0f});
    Steps(10);
    // Stopped in front of the post, or glanced off it: never straight on through.
    const bool stopped = bullet.GetTransform().Position().z < 5.0f;
    const bool deflected = std::abs(body.Velocity().x) > 1.0f;
    EXPECT_TRUE(stopped || deflected) << "shot " << shot << " passed through";
    EXPECT_EQ(postRecorder.collisionEnters.size(), static_cast<std::size_t>(shot + 1));
    Destroy(bullet);
    Steps(1);
  }
}

TEST_F(BodyTest, KinematicSwitchedToDynamicFallsFromRest) {
  GameObject& crate = Box("Crate", {0.0f, 5.0f, 0.0f}, Vec3(1.0f));
  auto& body = crate.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  for (int i = 0; i < 5; ++i) {
    crate.GetTransform().Translate({1.0f, 0.0f, 0.0f});  // carried fast by animation
    Steps(1);
  }
  EXPECT_NEAR(crate.GetTransform().Position().y, 5.0f, 1e-5f);
  body.SetKinematic(false);
  EXPECT_EQ(body.Velocity(), Vec3(0.0f));
  EXPECT_EQ(body.AngularVelocity(), Vec3(0.0f));
  Steps(10);
  const Vec3 at = crate.GetTransform().Position();
  EXPECT_NEAR(at.x, 5.0f, 1e-4f);  // no sideways speed carried over
  EXPECT_LT(at.y, 4.9f);
  EXPECT_NEAR(body.Velocity().y, -9.81f * 10 * kStep, 0.05f);
}

TEST_F(BodyTest, SlowMotionFallMatchesNormalFallInGameTime) {
  const auto normal = FallCurve("Normal", 1.0);
  Time::SetScale(0.33f);
  Time::SetFixedStep(0.02f * 0.33f);
  const auto slow = FallCurve("Slow", 1.0);
  ASSERT_GT(slow.size(), normal.size() * 2);
  // Compared at equal game time. The finer step integrates a little more exactly: after
  // 1 s of fall the two differ by g·t·(0.02 − 0.0066)/2 ≈ 0.066 at most.
  for (const auto& [t, height] : slow) {
    const auto later = std::find_if(normal.begin(), normal.end(),
                                    [t](const auto& sample) { return sample.first >= t; });
    if (later == normal.begin() || later == normal.end()) continue;
    const auto& [t1, y1] = *later;
    const auto& [t0, y0] = *std::prev(later);
    const float expected = y0 + (y1 - y0) * static_cast<float>((t - t0) / (t1 - t0));
    ASSERT_NEAR(height, expected, 0.08f) << "at game time " << t;
  }
  EXPECT_NEAR(slow.back().second, 100.0f - 0.5f * 9.81f, 0.1f);
}

TEST_F(BodyTest, NonFiniteInputIsRefusedAndTheBodyKeepsItsState) {
  GameObject& ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
  auto& body = *ball.GetComponent<Rigidbody>();
  Steps(5);
  const Vec3 velocity = body.Velocity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  body.AddForce({nan, 0.0f, 0.0f}, ForceMode::Impulse);
  body.SetVelocity({0.0f, inf, 0.0f});
  body.SetAngularVelocity({nan, nan, nan});
  body.SetPosition({0.0f, nan, 0.0f});
  EXPECT_EQ(log->Count(LogLevel::Error, "non-finite"), 4);
  EXPECT_EQ(body.Velocity(), velocity);

  ball.GetTransform().SetPosition({inf, 0.0f, 0.0f});  // game code writes garbage directly
  Steps(5);
  EXPECT_TRUE(IsFinite(ball.GetTransform().Position()));
  EXPECT_TRUE(IsFinite(body.Velocity()));
  EXPECT_LT(ball.GetTransform().Position().y, 10.0f);
}

TEST_F(BodyTest, ForceModesChangeVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, mass 2, push of 10 along x
  };
  const Case cases[] = {{ForceMode::Force, 10.0f / 2.0f * kStep},
                        {ForceMode::Acceleration, 10.0f * kStep},
                        {ForceMode::Impulse, 10.0f / 2.0f},
                        {ForceMode::VelocityChange, 10.0f}};
  for (const Case& c : cases) {
    GameObject& ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetMass(2.0f);
    body.SetUseGravity(false);
    body.AddForce({10.0f, 0.0f, 0.0f}, c.mode);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    Destroy(ball);
    Steps(1);
  }
}

// A thrown egg's shell is switched off in the hand and on again where it is let go.
TEST_F(BodyTest, AColliderSwitchedOnAfterItsBodyMovedSitsOnTheBody) {
  GameObject& ball = Ball("Ball", {0.0f, 5.0f, 0.0f}, 0.2f);
  ball.GetComponent<Rigidbody>()->SetKinematic(true);
  Steps(1);
  auto& shell = *ball.GetComponent<SphereCollider>();
  shell.SetEnabled(false);
  const Vec3 letGo{3.0f, 5.0f, 0.0f};
  ball.GetTransform().SetPosition(letGo);
  shell.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Physics::OverlapSphere(letGo, 0.05f, LayerMask::All()).size(), 1u);
  // As far again past the body as the body had moved.
  const Vec3 overshoot{6.0f, 5.0f, 0.0f};
  EXPECT_TRUE(Physics::OverlapSphere(overshoot, 0.05f, LayerMask::All()).empty());
}

}  // namespace
}  // namespace bp::test
