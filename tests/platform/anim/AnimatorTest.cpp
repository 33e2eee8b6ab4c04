/*
 * Runs an Animator on a built skeleton with a small Idle, Step and Jump controller, and checks its
 * states, events, timing, rebinding and parameter warnings. Most tests call Update themselves with
 * chosen times, so the clip moves by known amounts; one leaves the ticking to the engine through
 * Step. Component and state callbacks write to counters that the tests read afterwards. The clip
 * tests at the end sample poses directly, without going through the controller.
 */
#include "platform/anim/Animator.h"

#include <cstring>

#include "platform/anim/CharacterClips.h"
#include "platform/anim/Rig.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class EventCounter final : public Component, public AnimationEventReceiver {
 public:
  // Copies the name, since a string_view does not keep its text alive and the list is read after
  // the update.
  void OnAnimationEvent(std::string_view name) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

class EnterCounter final : public StateBehaviour {
 public:
  // Keeps a reference, so the count lives in the fixture and can be read without reaching the
  // behaviour that the controller's factory makes.
  explicit EnterCounter(int& count) : count_(count) {}
  void OnStateEnter(Animator& /*animator*/) override { ++count_; }

 private:
  int& count_;
};

class AnimatorTest : public EngineFixture {
 protected:
  // Idle, a one-second looping "Step" clip with an event at 0.5, and "Jump" entered on
  // the "Go" trigger, back to Idle when it ends.
  AnimatorTest() {
    auto step = std::make_shared<AnimationClip>("Step", 1.0f, true);
    step->AddEvent(0.5f, "Footstep");
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Go", ParameterType::Trigger, 0.0f},
                              {"isRunning", ParameterType::Bool, 0.0f},
                              {"idleSpeed", ParameterType::Float, 1.0f}};
    StateDef idle{.name = "Idle", .clip = clips::Idle(), .speedParameter = "idleSpeed"};
    idle.behaviours.push_back([this] { return std::make_unique<EnterCounter>(idleEnters); });
    controller->states = {
        idle, {.name = "Step", .clip = step}, {.name = "Jump", .clip = clips::Jump()}};
    const auto when = [](const char* parameter, ConditionMode mode) {
      return std::vector<Condition>{{parameter, mode, 0.0f}};
    };
    // An empty `from` matches any state. The two isRunning transitions are opposites, so Step
    // holds only while the bool stays true. Jump has no condition on its way out and leaves on
    // exit time alone.
    controller->transitions = {
        {.from = "", .to = "Jump", .conditions = when("Go", ConditionMode::If)},
        {.from = "Idle", .to = "Step", .conditions = when("isRunning", ConditionMode::If)},
        {.from = "Step", .to = "Idle", .conditions = when("isRunning", ConditionMode::IfNot)},
        {.from = "Jump", .to = "Idle", .hasExitTime = true},
    };
    character = &Create("Character");
    rig::BuildSkeleton(*character);
    animator = &character->AddComponent<Animator>();
    animator->SetController(controller);
    events = &character->AddComponent<EventCounter>();
  }

  int idleEnters = 0;
  // These point at objects owned by the scene; the constructor sets all three before a test body
  // runs.
  GameObject* character;
  Animator* animator;
  EventCounter* events;
};

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  animator->Update(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetTrigger("Go");
  animator->Update(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Jump");
  // Spent: the any-state transition does not restart the jump.
  animator->Update(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Jump");
  EXPECT_LT(animator->NormalizedTime(), 0.5f);
  // The long update carries the jump past its end; the short one gives the exit-time transition a
  // further update in which to act.
  animator->Update(1.0f);
  animator->Update(0.01f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  // One entry when the animator starts in Idle, one on the return from Jump.
  EXPECT_EQ(idleEnters, 2);
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingAtAnySpeed) {
  animator->SetBool("isRunning", true);
  // A zero-length update takes the transition into Step without using up any clip time.
  animator->Update(0.0f);
  ASSERT_EQ(animator->CurrentState(), "Step");
  struct Case {
    float speed;
    float frame;
    int frames;
    int expected;  // crossings of the 0.5 s moment in speed × frame × frames seconds
  };
  // The 2.5 s case also settles the boundary: it stops exactly on the third event, at 2.5, yet
  // expects 2. An event on the end of an update therefore belongs to the next one, which keeps
  // frames that land on it from firing it twice.
  const Case cases[] = {
      {1.0f, 1.0f / 60.0f, 120, 2},  // two seconds at 60 fps
      {0.1f, 1.0f / 60.0f, 600, 1},  // slow motion: one second of clip over ten
      {1.0f, 2.5f, 1, 2},            // one frame longer than the clip: 0.5 and 1.5
      {1.0f, 0.5f, 4, 2},            // frames landing exactly on the event
  };
  for (const Case& c : cases) {
    animator->Play("Step");
    // Cleared so that counts do not carry over from the case before. isRunning stays true
    // throughout, or Step would be left for Idle.
    events->names.clear();
    animator->SetSpeed(c.speed);
    for (int i = 0; i < c.frames; ++i) animator->Update(c.frame);
    EXPECT_EQ(static_cast<int>(events->names.size()), c.expected)
        << "speed " << c.speed << " frame " << c.frame;
  }
}

TEST_F(AnimatorTest, TickedByTheEngineWithTimeScaleWhileEnabled) {
  animator->SetBool("isRunning", true);
  Step(30);  // half a second
  // The clip lasts one second, so normalized time reads as seconds. A frame is taken off because
  // the animator starts in Idle and must first move into Step.
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f - kFrame, 0.02f);
  animator->SetEnabled(false);
  const float frozen = animator->NormalizedTime();
  Step(30);
  // Exact equality, because a disabled animator must not advance at all.
  EXPECT_EQ(animator->NormalizedTime(), frozen);
  animator->SetEnabled(true);
  Time::SetScale(0.5f);
  Step(30);
  // Thirty frames at half scale are 0.25 s of clip. From about 0.48 that ends near 0.73, short of
  // the loop point, so the plain sum holds.
  EXPECT_NEAR(animator->NormalizedTime(), frozen + 0.25f, 0.02f);
}

TEST_F(AnimatorTest, RebindRestoresTheRestPoseAndDefaultState) {
  Transform& head = *rig::FindPart(character->GetTransform(), rig::Part::Head);
  const Vec3 restHead = head.Position();
  animator->SetTrigger("Go");
  animator->Update(0.3f);
  // A ragdoll fall throws the parts about.
  for (Transform* part : {&head, rig::FindPart(character->GetTransform(), rig::Part::Hips)}) {
    // Turning a part does not move its own origin, so the head position checked below can be
    // disturbed only by a part above it, not by the head's own turn.
    part->SetLocalRotation(Euler(80.0f, 30.0f, 10.0f));
  }
  animator->Rebind();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(animator->NormalizedTime(), 0.0f);
  EXPECT_LT(glm::distance(head.Position(), restHead), 0.02f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterWarnsAndChangesNothing) {
  animator->SetBool("isFlying", true);
  // The name exists but as a bool. Had the 1.0 been stored, the next update would have left Idle
  // for Step.
  animator->SetFloat("isRunning", 1.0f);
  animator->Update(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FALSE(animator->GetBool("isRunning"));
  EXPECT_EQ(log->Count(LogLevel::Warning, "no parameter named 'isFlying'"), 1);
  EXPECT_EQ(log->Count(LogLevel::Warning, "'isRunning' is a bool, not a float"), 1);
}

// Sampling keeps the very bits of Euler over the summed channels: poses go on to the
// ragdoll's bodies, and seeded games must not change with the speed of the sampling.
TEST(AnimationClipTest, SampleIsBitForBitEulerOfTheSummedChannels) {
  struct Channel {
    rig::Part part;
    int channel;
    AnimationCurve curve;
  };
  // UpperArmL has two curves on channel 0, which must add up: -80 + 3 = -77 at time 0 and -60 + 1
  // = -59 at time 1. The Hips curve ends on negative zero, and adding that to 0.0 gives positive
  // zero, so a sampler that stored the value instead of adding it could differ in the sign bit.
  const std::vector<Channel> channels = {
      {rig::Part::Spine, 0, AnimationCurve::Smooth({{0, 10}, {0.5f, -20}, {1, 10}})},
      {rig::Part::Head, 1, AnimationCurve::Linear(0, -30, 1, 45)},
      {rig::Part::Head, 2, AnimationCurve::Linear(0, 5, 1, -5)},
      {rig::Part::UpperArmL, 0, AnimationCurve::Linear(0, -80, 1, -60)},
      {rig::Part::UpperArmL, 0, AnimationCurve::Smooth({{0, 3}, {0.3f, 7}, {1, 1}})},
      {rig::Part::UpperArmL, 1, AnimationCurve::Linear(0, 30, 1, 30)},
      {rig::Part::Hips, 1, AnimationCurve::Linear(0, 0, 1, -0.0f)},
  };
  AnimationClip clip("Test", 1.0f, true);
  for (const Channel& c : channels) clip.Rotate(c.part, c.channel, c.curve);
  for (const float time : {0.0f, 0.13f, 0.5f, 0.77f, 1.0f}) {
    // Starts at zero for the sums, and so that parts without a channel are compared with Euler of
    // zero angles.
    std::array<Vec3, rig::kPartCount> angles{};
    for (const Channel& c : channels) {
      angles[rig::IndexOf(c.part)][c.channel] += c.curve.Evaluate(time);
    }
    const Pose pose = clip.Sample(time);
    for (std::size_t i = 0; i < rig::kPartCount; ++i) {
      const Quat expected = Euler(angles[i]);
      // Compares bytes because == treats 0.0 and -0.0 as equal.
      EXPECT_EQ(std::memcmp(&pose.rotation[i], &expected, sizeof(Quat)), 0)
          << rig::kPartNames[i] << " at " << time;
    }
  }
}

TEST_F(AnimatorTest, EveryCharacterClipMovesTheRig) {
  std::vector<std::shared_ptr<const AnimationClip>> all = {
      clips::Idle(),         clips::Aim(),        clips::Fire(),      clips::Kick(),
      clips::Throw(),        clips::GolfSwing(),  clips::DodgeRoll(), clips::Jump(),
      clips::StandUpFront(), clips::StandUpBack()};
  for (int style = 1; style <= 4; ++style)
    all.push_back(clips::Run(static_cast<clips::RunStyle>(style)));
  for (int variant = 0; variant < clips::kCheerVariants; ++variant)
    all.push_back(clips::Cheer(variant));
  for (const auto& clip : all) {
    const Pose start = clip->Sample(0.0f);
    const Pose middle = clip->Sample(clip->Length() * 0.4f);
    // Holds the largest tilt of any part's up axis; a pure twist about that axis does not show.
    // The check adds the hips' shift times 100, so a tilt of 0.4 with a shift of 0.007 gives 1.1
    // and passes.
    float moved = 0.0f;
    for (std::size_t i = 0; i < rig::kPartCount; ++i) {
      moved = std::max(moved, Angle(start.rotation[i] * axis::Up, middle.rotation[i] * axis::Up));
    }
    // Holds (idle, aim) only breathe; the rest move a lot. None stands still.
    EXPECT_GT(moved + glm::length(middle.hipsOffset - start.hipsOffset) * 100.0f, 1.0f)
        << clip->Name();
  }
}

}  // namespace
}  // namespace bp::test
