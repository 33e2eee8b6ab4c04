/*
 * Runs a character over a flat piece of ground and checks where CharacterControllerNavigator takes
 * it: to its lane at the finish, past a tool on the way, or to a given point. The lane arithmetic
 * is tested alone first, and the run tests then take their expected positions from the same
 * LaneOf. The fixture publishes the finish line through a static reference that has to be set
 * before a run starts and is cleared afterwards. A last test covers the holder that hands out
 * paths, which needs no runner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/CharacterControllerNavigator.h"
#include "characters/NavigatorPath.h"
#include "core/ReferencePoints.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/Layers.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

// The expected lane of one seat: x is the sideways place, forward is added to the finish line's z,
// and stopByAhead is added to the tool's z.
struct LaneCase {
  const char* what;
  int index;
  int characterCount;
  float x;
  float forward;
  float stopByAhead;
};

class LaneTest : public ::testing::TestWithParam<LaneCase> {};

TEST_P(LaneTest, SeatsSpreadOverFourLanes) {
  const LaneCase& c = GetParam();
  const auto lane = CharacterControllerNavigator::LaneOf(c.index, c.characterCount);
  EXPECT_FLOAT_EQ(lane.x, c.x);
  EXPECT_FLOAT_EQ(lane.forward, c.forward);
  EXPECT_FLOAT_EQ(lane.stopByAhead, c.stopByAhead);
}

// The first characterCount / 2 seats, rounded down, go to the right: two of five, but five of ten,
// so seat 5 is still on the right and seat 6 starts the left. Odd seats take the outer lane at 3 m
// with a stop-by 4 m ahead, even seats the inner one at 1.5 m with 6 m.
INSTANTIATE_TEST_SUITE_P(
    Seats, LaneTest,
    ::testing::Values(LaneCase{"five_seat1_far_right", 1, 5, 3.0f, 0.25f, 4.0f},
                      LaneCase{"five_seat2_near_right", 2, 5, 1.5f, 0.25f, 6.0f},
                      LaneCase{"five_seat3_far_left", 3, 5, -3.0f, 0.0f, 4.0f},
                      LaneCase{"five_seat4_near_left", 4, 5, -1.5f, 0.0f, 6.0f},
                      LaneCase{"ten_seat5_last_on_the_right", 5, 10, 3.0f, 0.25f, 4.0f},
                      LaneCase{"ten_seat6_first_on_the_left", 6, 10, -1.5f, 0.0f, 6.0f},
                      LaneCase{"ten_seat9_far_left", 9, 10, -3.0f, 0.0f, 4.0f}),
    [](const auto& info) { return std::string(info.param.what); });

// A character on open ground with the finish line 20 m ahead (+Z) of the origin.
class NavigatorTest : public EngineFixture {
 protected:
  static constexpr float kFinishZ = 20.0f;

  NavigatorTest() {
    GameObject& ground = Create("Ground");
    ground.SetLayer(Layers::kGround);
    // The box is 1 m thick and centred at -0.5, so its top lies at y = 0. Along z it reaches from
    // -20 to 40, which leaves ground on both sides of the finish at 20.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 10.0f});
    ground.AddComponent<BoxCollider>().SetSize({40.0f, 1.0f, 60.0f});
    GameObject& finish = Create("Finish");
    finish.GetTransform().SetPosition({0.0f, 0.0f, kFinishZ});
    ReferencePoints::finishLine = &finish;
    character = &Create("Runner");
    // The capsule is 2 m high around a centre at 1 m, so its foot is at the object's origin and
    // starts 5 cm above the ground instead of inside it.
    character->GetTransform().SetPosition({0.0f, 0.05f, 0.0f});
    auto& capsule = character->AddComponent<CharacterController>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(2.0f);
    capsule.SetCenter({0.0f, 1.0f, 0.0f});
    navigator = &character->AddComponent<CharacterControllerNavigator>();
    navigator->movementSpeed = 4.0f;
    navigator->index = 1;
    navigator->characterCount = 5;
    Step();
  }
  // Both references are static and would outlive the objects of this scene. The tool is set by a
  // single test, but clearing it here keeps the others independent of the order they run in.
  ~NavigatorTest() override {
    ReferencePoints::finishLine.Reset();
    PrankToolSpawner::tool.Reset();
  }

  Vec3 At() const { return character->GetTransform().Position(); }
  float Yaw() const { return character->GetTransform().EulerAnglesWorld().y; }

  GameObject* character = nullptr;
  CharacterControllerNavigator* navigator = nullptr;
};

TEST_F(NavigatorTest, ARunEndsOnceAtTheLaneBesideTheFinish) {
  int finishes = 0;
  navigator->StartNavigating([&] { ++finishes; });
  // The frame limit turns a run that never ends into a failed assertion instead of a hang.
  for (int frame = 0; frame < 60 * 30 && finishes == 0; ++frame) Step();
  ASSERT_EQ(finishes, 1);
  const auto lane = CharacterControllerNavigator::LaneOf(1, 5);
  EXPECT_NEAR(At().x, lane.x, 0.35f);
  // Seat 1 of 5 has x = 3 and forward = 0.25, so the run should end near (3, 20.25).
  EXPECT_NEAR(At().z, kFinishZ + lane.forward, 0.35f);
  const Vec3 stopped = At();
  Step(60);
  EXPECT_EQ(finishes, 1);
  EXPECT_LT(glm::length(At() - stopped), 0.01f) << "stands once the run ended";
}

// The second call comes in the middle of the first run and is ignored: the first callback still
// fires once, the second never does, and the runner ends further along than where it was
// interrupted.
TEST_F(NavigatorTest, ASecondStartNeitherRestartsTheRunNorReplacesItsFinish) {
  int first = 0;
  int second = 0;
  navigator->StartNavigating([&] { ++first; });
  Step(30);
  const Vec3 under_way = At();
  navigator->StartNavigating([&] { ++second; });
  EXPECT_TRUE(navigator->HasRun());
  for (int frame = 0; frame < 60 * 30 && first == 0; ++frame) Step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_GT(At().z, under_way.z);
}

// The counterpart of the ignored second start: StopNavigating clears HasRun, and only then does a
// new StartNavigating take its own callback and run to the end.
TEST_F(NavigatorTest, StoppingForgetsTheRunSoItCanStartAgain) {
  navigator->StartNavigating({});
  Step(30);
  navigator->StopNavigating();
  EXPECT_FALSE(navigator->HasRun());
  int finishes = 0;
  navigator->StartNavigating([&] { ++finishes; });
  for (int frame = 0; frame < 60 * 30 && finishes == 0; ++frame) Step();
  EXPECT_EQ(finishes, 1);
}

TEST_F(NavigatorTest, AStoppedRunnerStandsStillInTheMiddleOfAZigZag) {
  navigator->StartNavigating({});
  Step(30);
  // Without this check the test could pass on a runner that was stopped during a straight stretch
  // and had no zig-zag left to cancel.
  ASSERT_TRUE(navigator->directionRoutine.IsRunning()) << "stopped while it zig-zags";
  navigator->StopNavigating();
  const Vec3 stopped = At();
  Step(60);
  EXPECT_LT(glm::length(At() - stopped), 0.01f);
}

TEST_F(NavigatorTest, CloseToTheFinishTheRunnerGoesStraightWithoutZigZags) {
  character->GetTransform().SetPosition({0.0f, 0.05f, kFinishZ - 1.8f});
  int finishes = 0;
  navigator->StartNavigating([&] { ++finishes; });
  Step();
  // Straight means a constant heading, not straight along z: the lane is 3 m to the side. The
  // reference is therefore read after the first step, when the run has begun.
  const float heading = Yaw();
  for (int frame = 0; frame < 60 * 5 && finishes == 0; ++frame) {
    Step();
    EXPECT_NEAR(Yaw(), heading, 0.01f) << "frame " << frame;
  }
  EXPECT_EQ(finishes, 1);
}

// Compares the extremes of the yaw over 240 frames, so it does not matter when or to which side
// the runner turns, only that the spread exceeds 2 degrees.
TEST_F(NavigatorTest, FarFromTheFinishTheRunnerZigZags) {
  navigator->StartNavigating({});
  Step();
  float lowest = Yaw();
  float highest = Yaw();
  for (int frame = 0; frame < 60 * 4; ++frame) {
    Step();
    lowest = std::min(lowest, Yaw());
    highest = std::max(highest, Yaw());
  }
  EXPECT_GT(highest - lowest, 2.0f) << "the heading changed on its way";
}

TEST_F(NavigatorTest, TheRunnerCallsAtTheStopByAheadOfTheToolFirst) {
  GameObject& tool = Create("Tool");
  tool.GetTransform().SetPosition({0.0f, 1.0f, 6.0f});
  PrankToolSpawner::tool = &tool;
  navigator->StartNavigating({});
  const auto lane = CharacterControllerNavigator::LaneOf(1, 5);
  // With the tool at z = 6 and a stopByAhead of 4, seat 1 has to pass (3, 10).
  const Vec3 stopBy{lane.x, 0.0f, 6.0f + lane.stopByAhead};
  float closest = 1e9f;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    Step();
    const Vec3 at = At();
    // The stop-by is only a waypoint, so the test keeps the smallest ground distance seen on the
    // way rather than looking at where the runner ends up.
    closest = std::min(closest, std::hypot(at.x - stopBy.x, at.z - stopBy.z));
  }
  EXPECT_LT(closest, 0.3f);
}

TEST_F(NavigatorTest, GoingToAPointEndsThereWithTheControllerOff) {
  bool arrived = false;
  navigator->GoToPosition({2.0f, 0.0f, 3.0f}, [&] { arrived = true; });
  for (int frame = 0; frame < 60 * 3 && !arrived; ++frame) Step();
  ASSERT_TRUE(arrived);
  EXPECT_LT(std::hypot(At().x - 2.0f, At().z - 3.0f), 0.35f);
  // Unlike the end of a run, which is checked by position alone, arriving at a point must also
  // leave the CharacterController disabled.
  EXPECT_FALSE(character->GetComponent<CharacterController>()->Enabled());
}

class PathHolderTest : public EngineFixture {};

TEST_F(PathHolderTest, PathsAreHandedOutOnceUntilTheStatesAreRefreshed) {
  GameObject& map = Create("Paths");
  auto& holder = map.AddComponent<NavigatorPathHolder>();
  for (int i = 0; i < 3; ++i)
    holder.paths.emplace_back(&Create("Path").AddComponent<NavigatorPath>());
  holder.RefreshPathStates();
  std::vector<NavigatorPath*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(holder.GetRandomUnoccupiedPath());
  EXPECT_EQ(holder.GetRandomUnoccupiedPath(), nullptr) << "every path is taken";
  // Sorting puts equal pointers side by side, which std::unique needs to find a path that was
  // handed out twice. The null count then rules out that one of the three calls came back empty.
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end()) << "no path twice";
  EXPECT_EQ(std::count(taken.begin(), taken.end(), nullptr), 0);
  holder.RefreshPathStates();
  EXPECT_NE(holder.GetRandomUnoccupiedPath(), nullptr);
}

}  // namespace
}  // namespace bp::test
