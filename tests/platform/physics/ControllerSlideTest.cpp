/*
 * Walks capsule characters over a flat slab in a real physics world and checks where one second of
 * movement leaves them. One test starts two runners in contact and needs both to get clear; the
 * other sends a runner at a box, so that letting touching characters slip past cannot also let
 * them through walls.
 */
#include "PhysicsFixture.h"

namespace bp::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class ControllerSlideTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Box("Ground", {0.0f, -0.5f, 30.0f}, {40.0f, 1.0f, 40.0f}, Layers::kGround);
  }

  // A character's capsule.
  CharacterController& Walker(const std::string& name, Vec3 at) {
    GameObject& walker = Create(name);
    walker.SetLayer(Layers::kPlayer);
    walker.GetTransform().SetPosition(at);
    auto& controller = walker.AddComponent<CharacterController>();
    controller.SetRadius(0.32f);
    controller.SetHeight(2.1f);
    // Half the height, so the capsule's bottom lies at the object's origin and a walker placed at
    // y = 0 stands on the slab.
    controller.SetCenter({0.0f, 1.05f, 0.0f});
    return controller;
  }

  static Vec3 At(const CharacterController& controller) {
    return controller.GetTransform().Position();
  }
};

// In both rows the centres start about 0.640 apart on the ground (0.578 across, 0.276 ahead), the
// sum of two 0.32 radii, so the capsules touch from the first frame.
struct Meeting {
  const char* name;
  Vec3 runnerAt;
  Vec3 otherAt;
  Vec3 otherVelocity;
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
  *out << meeting.name;
}

// Two runners touching while one heads past the other: each slide leaves the other's side
// along its tangent, which must not count as running into it again. The first row is where
// a player running for the finish and an opponent heading across to his place there stood
// for ever.
class TouchingRunnersTest : public ControllerSlideTest,
                            public ::testing::WithParamInterface<Meeting> {};

TEST_P(TouchingRunnersTest, BothGetPast) {
  const Meeting& meeting = GetParam();
  CharacterController& runner = Walker("Runner", meeting.runnerAt);
  CharacterController& other = Walker("Other", meeting.otherAt);
  Step(1, kFrame);

  for (int frame = 0; frame < 60; ++frame) {
    runner.SimpleMove({0.0f, 0.0f, 5.0f});
    other.SimpleMove(meeting.otherVelocity);
    Step(1, kFrame);
  }
  // Unhindered, the runner would cover 5 units in these 60 frames and the other about 5.6, so 3
  // allows for a slowed slide but not for a standstill.
  EXPECT_GT(At(runner).z - meeting.runnerAt.z, 3.0f);
  EXPECT_GT(glm::length(At(other) - meeting.otherAt), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Meetings, TouchingRunnersTest,
                         ::testing::Values(Meeting{"AheadOnTheLeftCrossingRight",
                                                   {-2.88553608e-11f, 0.000108619141f, 32.6749687f},
                                                   {-0.577709794f, 0.000140289179f, 32.9507294f},
                                                   {4.75584805f, 0.0f, 2.97401167f}},
                                           Meeting{"AheadOnTheRightCrossingLeft",
                                                   {2.88553608e-11f, 0.000108619141f, 32.6749687f},
                                                   {0.577709794f, 0.000140289179f, 32.9507294f},
                                                   {-4.75584805f, 0.0f, 2.97401167f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerSlideTest, AWallAheadStillStopsARunner) {
  Box("Wall", {0.0f, 1.0f, 25.0f}, {4.0f, 2.0f, 1.0f});
  CharacterController& runner = Walker("Runner", {0.0f, 0.0f, 22.0f});
  Step(1, kFrame);
  for (int frame = 0; frame < 60; ++frame) {
    runner.SimpleMove({0.0f, 0.0f, 5.0f});
    Step(1, kFrame);
  }
  // The wall's near face is at 25 - 0.5 = 24.5 and the capsule's centre stops one radius short of
  // it, at about 24.18; unblocked it would reach 27.
  EXPECT_NEAR(At(runner).z, 24.5f - 0.32f, 0.05f);
}

}  // namespace
}  // namespace bp::test
