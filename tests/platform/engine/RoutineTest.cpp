/*
 * Tests coroutines that a component runs across frames: what each kind of wait resumes on, how
 * routines nest, and what ends them early. The cases start a routine on a host component, advance
 * the clock with Step and read variables that the routine writes by reference. A body runs at once
 * up to its first wait, so some results are there before any frame has passed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Destroy.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

struct Host : Component {};

class RoutineTest : public EngineFixture {
 protected:
  RoutineTest() : host(Create("host").AddComponent<Host>()) {}

  // Runs 60 fps frames until `done` or `limit` real seconds; returns the real seconds taken.
  double RealSecondsUntil(const bool& done, double limit = 20.0) {
    // Measured in real time because game time stands still at scale 0. The limit ends the loop for
    // a wait that never finishes, and the caller then sees `done` still false.
    const double start = Time::RealNow();
    while (!done && Time::RealNow() - start < limit) Step();
    return Time::RealNow() - start;
  }

  Host& host;
};

// Takes the wait as plain data so that a table of cases can choose it. It comes by value, as the
// routine outlives the expression that built it; `done` is a reference and has to live on in the
// test.
Routine SetAfter(detail::WaitRequest wait, bool& done) {
  switch (wait.kind) {
    case detail::WaitKind::GameSeconds:
      co_await WaitSeconds(wait.seconds);
      break;
    case detail::WaitKind::RealSeconds:
      co_await WaitRealSeconds(wait.seconds);
      break;
    default:
      break;
  }
  done = true;
}

TEST_F(RoutineTest, GameTimeWaitsStretchWithTheTimeScaleAndRealTimeWaitsDoNot) {
  struct Case {
    float scale;
    detail::WaitKind kind;
    double expectedRealSeconds;
  };
  // One game second at scale 0.33 takes 1 / 0.33, or about 3.03, real seconds. Real waits take one
  // second at any scale, even at 0 where game time stops.
  const Case cases[] = {
      {1.0f, detail::WaitKind::GameSeconds, 1.0},
      {0.33f, detail::WaitKind::GameSeconds, 1.0 / 0.33},
      {1.0f, detail::WaitKind::RealSeconds, 1.0},
      {0.33f, detail::WaitKind::RealSeconds, 1.0},
      {0.0f, detail::WaitKind::RealSeconds, 1.0},
  };
  for (const Case& c : cases) {
    Time::SetScale(c.scale);
    bool done = false;
    host.StartRoutine(SetAfter({c.kind, 1.0, {}, {}}, done));
    // A wait can end only on a frame, so two frames of slack are allowed.
    EXPECT_NEAR(RealSecondsUntil(done), c.expectedRealSeconds, 2 * kFrame) << c.scale;
    EXPECT_TRUE(done);
  }
}

TEST_F(RoutineTest, GameTimeWaitNeverEndsAtTimeScaleZero) {
  Time::SetScale(0.0f);
  bool done = false;
  host.StartRoutine(SetAfter({detail::WaitKind::GameSeconds, 0.1, {}, {}}, done));
  // 600 frames are 10 real seconds, far beyond the wait of 0.1 s. With the scale back at 1, ten
  // frames give about 0.167 s, enough to end it.
  Step(600);
  EXPECT_FALSE(done);
  Time::SetScale(1.0f);
  Step(10);
  EXPECT_TRUE(done);
}

// Has no end of its own, so it runs until it is stopped or loses its owner. It counts before it
// waits, which makes the count 1 as soon as it starts.
Routine CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, BodyRunsAtOnceThenOncePerFrame) {
  int frames = 0;
  host.StartRoutine(CountFrames(frames));
  EXPECT_EQ(frames, 1);
  Step(3);
  EXPECT_EQ(frames, 4);
}

Routine Phases(std::vector<std::string>& seen) {
  co_await WaitFixedStep();
  seen.push_back(Time::InFixedStep() ? "fixed" : "not fixed");
  co_await WaitEndOfFrame();
  seen.push_back("end of frame");
  bool flag = false;
  // The assignment is intended: it records that the condition was really called and gives true,
  // which ends the wait.
  co_await WaitUntil([&] { return flag = true; });
  seen.push_back(flag ? "condition" : "?");
  co_await WaitWhile([] { return false; });
  seen.push_back("while");
}

TEST_F(RoutineTest, FixedStepEndOfFrameAndConditionWaits) {
  std::vector<std::string> seen;
  host.StartRoutine(Phases(seen));
  Step(1, 0.03);  // one fixed step and the end of the same frame
  EXPECT_EQ(seen, (std::vector<std::string>{"fixed", "end of frame"}));
  Step(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"fixed", "end of frame", "condition", "while"}));
}

Routine Child(std::vector<int>& order) {
  order.push_back(2);
  co_await NextFrame();
  order.push_back(3);
}

// The numbers are the expected overall order. Awaiting the child runs it at once up to its own
// wait, so 1 and 2 come before any frame; 4 has to wait for the child's 3.
Routine Parent(std::vector<int>& order) {
  order.push_back(1);
  co_await Child(order);
  order.push_back(4);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
  std::vector<int> order;
  host.StartRoutine(Parent(order));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  Step(3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, StoppingAParentStopsItsChild) {
  std::vector<int> order;
  RoutineHandle handle = host.StartRoutine(Parent(order));
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  Step(3);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // Zero running routines shows that the child did not stay behind when its parent was stopped.
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineDiesWithItsOwnerDestroyedOrDeactivated) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> end;
    int framesCounted;  // a destroyed owner still runs to the end of that frame
  };
  const Case cases[] = {
      {"destroyed", [](GameObject& o) { Destroy(o); }, 3},
      {"deactivated", [](GameObject& o) { o.SetActive(false); }, 2},
      {"parent deactivated",
       [](GameObject& o) { o.GetTransform().Parent()->Object().SetActive(false); }, 2},
  };
  for (const Case& c : cases) {
    GameObject& parent = Create("parent");
    GameObject& object = scene->CreateObject("owner", &parent.GetTransform());
    int frames = 0;
    // Starting counts 1 and the first step 2. Deactivation ends the routine on the spot, so 2
    // stays; a destroyed owner lasts to the frame's end and reaches 3.
    RoutineHandle handle = object.AddComponent<Host>().StartRoutine(CountFrames(frames));
    Step();
    c.end(object);
    Step(3);
    EXPECT_EQ(frames, c.framesCounted) << c.what;
    EXPECT_FALSE(handle.IsRunning()) << c.what;
  }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  int frames = 0;
  host.StartRoutine(CountFrames(frames));
  // Unlike a deactivated object, a disabled component lets its routines go on: 1 at the start and
  // one for each of two frames.
  host.SetEnabled(false);
  Step(2);
  EXPECT_EQ(frames, 3);
}

// Throws after a wait, so the exception surfaces while a later frame resumes the routine and not
// inside StartRoutine.
Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsTheRoutine) {
  RoutineHandle handle = host.StartRoutine(Throws());
  Step(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(log->Count(LogLevel::Error, "boom"), 1);
}

TEST_F(RoutineTest, InvokeCallsOnceAfterTheDelayAndRepeatingKeepsCalling) {
  int once = 0;
  int repeated = 0;
  host.Invoke([&] { ++once; }, 0.5f);
  host.InvokeRepeating([&] { ++repeated; }, 0.0f, 0.25f);
  Step(29);  // 0.483 s
  EXPECT_EQ(once, 0);
  // At 60 fps the delay of 0.5 s is 30 frames. After 29 nothing may have been called; 31 frames,
  // about 0.517 s, are past it.
  Step(2);
  EXPECT_EQ(once, 1);
  Step(60);
  EXPECT_EQ(once, 1);
  // 91 frames have passed, about 1.517 s. One call of slack is left because each interval can end
  // only on a frame.
  EXPECT_NEAR(repeated, 7, 1);  // at 0, 0.25, ..., 1.5 s
}

TEST_F(RoutineTest, WaitForAnotherRoutine) {
  int frames = 0;
  RoutineHandle counter = host.StartRoutine(CountFrames(frames));
  bool after = false;
  // Takes its inputs as parameters, which are kept in the coroutine's own frame; captures would
  // live in the lambda object instead.
  auto waiter = [](RoutineHandle other, bool& flag) -> Routine {
    co_await WaitFor(other);
    flag = true;
  };
  host.StartRoutine(waiter(counter, after));
  Step(3);
  EXPECT_FALSE(after);
  // The counter never ends by itself, so only this stop can release the waiter: being stopped
  // counts as an end.
  counter.Stop();
  Step();
  EXPECT_TRUE(after);
}

}  // namespace
}  // namespace bp::test
