/*
 * Checks when the engine calls a component's hooks as scenes load, frames step, and objects are
 * switched on, switched off and destroyed. Recorder components write "name:hook" entries into the
 * fixture's journal, and the tests compare it, or the recorders' counters, after stepping the
 * engine. Frame entries show up only once noteFrames is set, which keeps the expected lists short.
 * Names and execution orders are picked so that creation order alone would give a different list
 * wherever order is under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Recorder.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/Instantiate.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public EngineFixture {
 protected:
  Journal journal;
};

TEST_F(LifecycleTest, SceneLoadCreatesEverythingBeforeAnyStartInExecutionOrder) {
  engine.Scenes().RegisterBuilder("Level", [this](Scene& s) {
    // "late" is added first but has order 10, so the expected early, plain, late sequence can only
    // come from sorting. "plain" is given no order and falls between -5 and 10.
    s.CreateObject("a").AddComponent<Recorder>(journal, "late", 10);
    GameObject& b = s.CreateObject("b");
    b.AddComponent<Recorder>(journal, "early", -5);
    b.AddComponent<Recorder>(journal, "plain");
  });
  auto operation = engine.Scenes().LoadSceneAsync("Level");
  ASSERT_NE(operation, nullptr);
  EXPECT_FALSE(operation->IsDone()) << "a load completes at the end of a frame";
  EXPECT_TRUE(journal.empty());
  Step();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_THAT(journal, ElementsAre("early:create", "early:enable", "plain:create", "plain:enable",
                                   "late:create", "late:enable"));
  // The load finished at the end of the last frame, after that frame's callbacks, so the starts
  // have to wait for this next step.
  journal.clear();
  Step();
  EXPECT_THAT(journal, ElementsAre("early:start", "plain:start", "late:start"));
}

TEST_F(LifecycleTest, FrameCallbacksFollowExecutionOrderThenCreationOrder) {
  // The two recorders of order 1 tie, and the tie goes to the one created earlier, which is
  // "second". "earliest" is created last and still leads with order -1.
  auto& second = Create().AddComponent<Recorder>(journal, "second", 1);
  auto& first = Create().AddComponent<Recorder>(journal, "first", 1);
  auto& earliest = Create().AddComponent<Recorder>(journal, "earliest", -1);
  for (Recorder* r : {&second, &first, &earliest}) r->noteFrames = true;
  Step();
  // Three recorders with three entries each make nine. Exactly three frame entries must remain, so
  // this also fails if a start came after another component's frame callback.
  journal.erase(journal.begin(), journal.begin() + 9);  // create, enable, start of each
  EXPECT_THAT(journal, ElementsAre("earliest:frame", "second:frame", "first:frame"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndAndHandlesReadEmpty) {
  GameObject& parent = Create("parent");
  GameObject& child = scene->CreateObject("child", &parent.GetTransform());
  child.AddComponent<Recorder>(journal, "child");
  auto& recorder = parent.AddComponent<Recorder>(journal, "parent");
  // Both handles are taken while the objects live. The child is never destroyed by name, so its
  // handle reading empty shows that destruction reaches down the hierarchy.
  Ref<GameObject> parentRef = &parent;
  Ref<Recorder> childRecorder = child.GetComponent<Recorder>();
  Step();
  journal.clear();

  Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  EXPECT_TRUE(journal.empty());
  // Set only after Destroy, so the "parent:frame" entry proves that a doomed component still gets
  // the callbacks of its last frame. The teardown then runs children first, with disable before
  // destroy for each component.
  recorder.noteFrames = true;
  Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_THAT(journal, ElementsAre("parent:frame", "child:disable", "child:destroy",
                                   "parent:disable", "parent:destroy"));
  EXPECT_TRUE(scene->Objects().empty());
}

// A subtree of a few components leaves one by one, a large one in a single sweep; either
// way the rest keep their call order and nothing destroyed is called again.
class SubtreeTeardownTest : public LifecycleTest, public ::testing::WithParamInterface<int> {};

// The doomed components get orders -1, 0 and 1 in turn, so they sit among the survivors of order
// -5, 0 and 5 in the call order. Removing them must close gaps on either side of "between" without
// moving it.
TEST_P(SubtreeTeardownTest, LeavesTheOthersCalledInOrder) {
  GameObject& doomed = Create("doomed");
  auto& after = Create("after").AddComponent<Recorder>(journal, "after", 5);
  std::vector<Recorder*> inside;
  for (int i = 0; i < GetParam(); ++i) {
    GameObject& child = scene->CreateObject("child", &doomed.GetTransform());
    inside.push_back(&child.AddComponent<Recorder>(journal, "inside", i % 3 - 1));
  }
  auto& before = Create("before").AddComponent<Recorder>(journal, "before", -5);
  auto& between = Create("between").AddComponent<Recorder>(journal, "between", 0);
  // Counted once everything exists and before the destruction, so the drop at the end must equal
  // the number of recorders under the doomed object.
  const std::size_t created = engine.Components().Count();
  Step();
  Destroy(doomed);
  Step();
  journal.clear();
  for (Recorder* r : {&after, &before, &between}) r->noteFrames = true;
  Step();
  EXPECT_THAT(journal, ElementsAre("before:frame", "between:frame", "after:frame"));
  EXPECT_EQ(engine.Components().Count(), created - inside.size());
}

// With 3 there is one doomed component of each order; with 40 there are 14 of order -1 and 13 each
// of orders 0 and 1.
INSTANTIATE_TEST_SUITE_P(Sizes, SubtreeTeardownTest, ::testing::Values(3, 40));

TEST_F(LifecycleTest, DelayedDestroyWaitsInGameTime) {
  GameObject& object = Create();
  Ref<GameObject> ref = &object;
  // One second of game time at scale 0.5 needs two seconds of real time. A delay counted in real
  // time would already have run out after the first batch of steps if it were shorter than 1.9 s,
  // as this one is.
  Destroy(object, 1.0f);
  Time::SetScale(0.5f);
  Step(100, 0.019);  // 1.9 s real, 0.95 s of game time
  EXPECT_TRUE(ref);
  // Ten more steps bring the total to 2.09 s real, or 1.045 s of game time, just past the delay.
  Step(10, 0.019);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject& object = Create();
  auto& recorder = object.AddComponent<Recorder>(journal, "r");
  Ref<Recorder> ref = &recorder;
  Destroy(recorder);
  // Lookup still finds the component until the frame ends, just as a handle to a destroyed object
  // still reads as set.
  EXPECT_EQ(object.GetComponent<Recorder>(), &recorder);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(object.Components().size(), 0u);
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedOnFirstActivationAndStopBeingCalled) {
  GameObject& parent = Create("parent");
  parent.SetActive(false);
  // The child's own active flag is left alone; being under an inactive parent is enough to hold
  // back its create and enable hooks.
  GameObject& child = scene->CreateObject("child", &parent.GetTransform());
  auto& recorder = child.AddComponent<Recorder>(journal, "child");
  Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  // No step lies between the activation and this check, so create and enable run inside SetActive
  // itself. The start waits for the next step, which also makes the first frame call.
  EXPECT_THAT(journal, ElementsAre("child:create", "child:enable"));
  Step();
  EXPECT_EQ(recorder.frames, 1);
  parent.SetActive(false);
  Step();
  EXPECT_EQ(recorder.frames, 1);
  EXPECT_EQ(journal.back(), "child:disable");
}

// Each counts only the hook it overrides; the others are left to the base class.
struct FrameOnly : Component {
  void OnFrame() override { ++calls; }
  int calls = 0;
};
struct LateOnly : Component {
  void OnLateFrame() override { ++calls; }
  int calls = 0;
};
struct FixedOnly : Component {
  void OnFixedStep() override { ++calls; }
  int calls = 0;
};

TEST_F(LifecycleTest, AHookLeftToTheBaseClassDropsOnlyThatHook) {
  GameObject& object = Create();
  auto& frame = object.AddComponent<FrameOnly>();
  auto& late = object.AddComponent<LateOnly>();
  auto& fixed = object.AddComponent<FixedOnly>();
  auto& everything = object.AddComponent<Recorder>(journal, "all");
  // Three frames here and two below give the expected 5 calls; the component that joins in between
  // sees only the last two.
  Step(3);
  auto& joined = Create().AddComponent<FrameOnly>();
  Step(2);
  EXPECT_EQ(frame.calls, 5);
  EXPECT_EQ(late.calls, 5);
  // Guards the next comparison, which would also hold if no fixed step had run at all. The
  // recorder supplies the expected number because fixed steps need not match frames one to one.
  ASSERT_GT(everything.fixedSteps, 2);
  EXPECT_EQ(fixed.calls, everything.fixedSteps);
  EXPECT_EQ(joined.calls, 2) << "a component created after the passes shrank still joins";
}

// Runs its action once, in the frame it is armed, before the components of order 0.
struct EarlyAction : Component {
  int ExecutionOrder() const override { return -1; }
  void OnFrame() override {
    // The exchange empties the member before the call, so the action runs once even if it leads
    // back here, and the function being run is a temporary that outlives the call.
    if (action) std::exchange(action, nullptr)();
  }
  std::function<void()> action;
};

struct MidPassCase {
  const char* name;
  // True when the target is awake up to the frame of the change; false when `sleep` puts it out
  // after its first frame.
  bool awakeBefore;
  std::function<void(Recorder&)> sleep;  // between frames, when `awakeBefore` is false
  // Applied by EarlyAction in the middle of the pass, before the target's turn comes.
  std::function<void(Recorder&)> change;
  bool calledThatFrame;
};

// Most components sleep, and a pass leaves them out while nothing has changed; one woken or
// sent to sleep by an earlier callback of the same pass is called as its new state says.
TEST_F(LifecycleTest, AComponentWokenOrSentToSleepDuringAPassIsCalledAsItNowIs) {
  const auto activate = [](bool on) { return [on](Recorder& r) { r.Owner().SetActive(on); }; };
  const auto enable = [](bool on) { return [on](Recorder& r) { r.SetEnabled(on); }; };
  const MidPassCase cases[] = {
      {"activated", false, activate(false), activate(true), true},
      {"enabled", false, enable(false), enable(true), true},
      {"deactivated", true, nullptr, activate(false), false},
      {"disabled", true, nullptr, enable(false), false},
  };
  for (const MidPassCase& c : cases) {
    auto& early = Create("early").AddComponent<EarlyAction>();
    for (int i = 0; i < 20; ++i) Create("sleeper").SetActive(false);
    auto& target = Create("target").AddComponent<Recorder>(journal, c.name);
    Step();  // started and called once
    if (!c.awakeBefore) c.sleep(target);
    Step(2);
    // An awake target has the first frame plus two more, making 3; one put to sleep after its
    // first frame stays at 1. Without this check a target in the wrong starting state could pass
    // by accident.
    ASSERT_EQ(target.frames, c.awakeBefore ? 3 : 1) << c.name;
    const int before = target.frames;
    // Capturing the loop's variables by reference is sound because the action runs, and is
    // dropped, within the Step below.
    early.action = [&] { c.change(target); };
    Step();
    EXPECT_EQ(target.frames - before, c.calledThatFrame ? 1 : 0) << c.name;
  }
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
  GameObject& object = Create();
  auto& recorder = object.AddComponent<Recorder>(journal, "r");
  // The object is active, so AddComponent has already run create and enable. Disabling before the
  // first step leaves only the start outstanding, and three frames must not trigger it.
  recorder.SetEnabled(false);
  Step(3);
  EXPECT_THAT(journal, ElementsAre("r:create", "r:enable", "r:disable"));
  recorder.SetEnabled(true);
  Step();
  EXPECT_THAT(journal, ElementsAre("r:create", "r:enable", "r:disable", "r:enable", "r:start"));
  // The start and the first frame callback fall in the same step once the component is enabled.
  EXPECT_EQ(recorder.frames, 1);
}

TEST_F(LifecycleTest, ComponentCreatedDuringAFrameIsCalledFromTheNextOne) {
  struct Spawner : Component {
    Journal* journal;
    explicit Spawner(Journal* j) : journal(j) {}
    void OnFrame() override {
      // The component is added while the frame pass is running, so the pass must cope with the
      // list growing. The pointer check keeps it to a single spawn over both steps.
      if (!spawned) spawned = &Owner().AddComponent<Recorder>(*journal, "spawned");
    }
    Recorder* spawned = nullptr;
  };
  auto& spawner = Create().AddComponent<Spawner>(&journal);
  Step();
  ASSERT_NE(spawner.spawned, nullptr);
  EXPECT_EQ(spawner.spawned->frames, 0);
  Step();
  EXPECT_EQ(spawner.spawned->frames, 1);
}

TEST_F(LifecycleTest, InstantiateBuildsATemplateUnderAParentAtAPose) {
  GameObject& parent = Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  // The builder only assembles the object: the create and enable hooks wait until it returns and
  // then run in execution order, so "early" leads although it was added second. No step is needed
  // for them.
  GameObject& made = Instantiate(
      [this](GameObject& root) {
        root.SetName("made");
        root.AddComponent<Recorder>(journal, "late", 5);
        root.AddComponent<Recorder>(journal, "early", -5);
      },
      {1, 2, 3}, Euler(0, 90, 0), &parent.GetTransform());
  EXPECT_THAT(journal, ElementsAre("early:create", "early:enable", "late:create", "late:enable"));
  EXPECT_EQ(made.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_NEAR(made.GetTransform().Position().x, 1, 1e-5);
  // The pose given is a world pose, so under a parent at x = 10 the local x becomes 1 - 10 = -9.
  EXPECT_NEAR(made.GetTransform().LocalPosition().x, -9, 1e-5);
  EXPECT_NEAR(made.GetTransform().Forward().x, 1, 1e-5);
}

TEST_F(LifecycleTest, FindSkipsInactiveUnlessAsked) {
  GameObject& hidden = Create("hidden");
  hidden.AddComponent<Recorder>(journal, "hidden");
  hidden.SetActive(false);
  // The component exists on the hidden object, but its object is inactive, so it is found only
  // when the argument asks for inactive ones too.
  EXPECT_EQ(FindFirst<Recorder>(), nullptr);
  EXPECT_NE(FindFirst<Recorder>(true), nullptr);
  Create("shown").AddComponent<Recorder>(journal, "shown");
  EXPECT_EQ(FindAll<Recorder>().size(), 1u);
  EXPECT_EQ(FindAll<Recorder>(true).size(), 2u);
  // The hidden recorder was created first, so a search that ignored activity could return it here.
  EXPECT_EQ(FindObject("shown")->GetComponent<Recorder>(), FindFirst<Recorder>());
  EXPECT_EQ(FindObject("hidden"), nullptr);
}

}  // namespace
}  // namespace bp::test
