// A dummy with a ragdoll that falls while something on the trigger layers touches it and
// stands up once they have all gone and the timer has run out.

#include <gtest/gtest.h>

#include "characters/AnimatorConstants.h"
#include "characters/Ragdoll.h"
#include "characters/RagdollController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/CharacterClips.h"
#include "platform/anim/Rig.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

namespace names = AnimatorConstants;

// Idle, and the two stand-ups on their triggers.
std::shared_ptr<const AnimatorController> StandUpController() {
  auto controller = std::make_shared<AnimatorController>();
  for (std::string_view trigger : {names::StandUpFrontTrigger, names::StandUpBackTrigger}) {
    controller->parameters.push_back({std::string(trigger), ParameterType::Trigger});
  }
  controller->states = {{.name = "Idle", .clip = clips::Idle()},
                        {.name = "StandUpFront", .clip = clips::StandUpFront()},
                        {.name = "StandUpBack", .clip = clips::StandUpBack()}};
  for (std::string_view trigger : {names::StandUpFrontTrigger, names::StandUpBackTrigger}) {
    // The trigger's name doubles as the target state's name, so the two constants must stay equal
    // to the state names above. No source state is named, so a stand-up is not tied to Idle.
    controller->transitions.push_back(
        {.from = "", .to = std::string(trigger), .conditions = {{std::string(trigger)}}});
  }
  return controller;
}

class RagdollControllerTest : public EngineFixture {
 protected:
  static constexpr int kTriggerLayer = Layers::kBullet;
  // Far enough along the course that a waiting intruder of 0.3 m radius cannot touch the dummy.
  static constexpr Vec3 kAway{0.0f, 0.5f, 30.0f};

  RagdollControllerTest() {
    // The root's capsule encloses the skeleton, so contacts between the two layers are switched
    // off to keep the capsule from pushing the body parts about.
    Physics::IgnoreLayerCollision(Layers::kPlayer, Layers::kRagdoll, true);
    GameObject& ground = Create("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({80.0f, 1.0f, 80.0f});

    GameObject& root = Create("Dummy");
    root.SetLayer(Layers::kPlayer);
    // The bones have to exist before BuildRagdoll can put bodies on them, and both come before the
    // components that work with them.
    rig::BuildSkeleton(root);
    BuildRagdoll(root);
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(2.0f);
    capsule.SetCenter({0.0f, 1.0f, 0.0f});
    // A kinematic root is not moved by gravity or contacts, so changes in its position come from
    // code.
    root.AddComponent<Rigidbody>().SetKinematic(true);
    ragdoll = &root.AddComponent<Ragdoll>();
    animator = &root.AddComponent<Animator>();
    animator->SetController(StandUpController());
    controller = &root.AddComponent<RagdollController>();
    controller->ragdollTriggers = LayerMask::Of(kTriggerLayer);
    hips = &rig::FindPart(root.GetTransform(), rig::Part::Hips)->Object();
    Step();
  }

  // Starts out of reach, so that a test decides with Touch when the contact begins. Being a
  // trigger, the sphere is noticed but pushes nothing, and whatever falls does so because the
  // ragdoll was switched on.
  GameObject& Intruder(const std::string& name, int layer = kTriggerLayer) {
    GameObject& object = Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(kAway);
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.SetRadius(0.3f);
    sphere.SetTrigger(true);
    return object;
  }
  // At 1 m up the sphere sits at the centre of the root's capsule.
  void Touch(GameObject& intruder) { intruder.GetTransform().SetPosition({0.0f, 1.0f, 0.0f}); }
  void Leave(GameObject& intruder) { intruder.GetTransform().SetPosition(kAway); }
  // The extra frame makes up for the cut fraction, so the wait is not shorter than asked: 1.5 s
  // gives 91 frames.
  void Wait(double seconds) { Step(static_cast<int>(seconds * 60.0) + 1); }

  // One loose part is enough for false, so true means that the whole body is held.
  bool PartsKinematic() const {
    for (const auto& part : ragdoll->Bodies()) {
      if (!part->IsKinematic()) return false;
    }
    return true;
  }

  Ragdoll* ragdoll = nullptr;
  Animator* animator = nullptr;
  RagdollController* controller = nullptr;
  GameObject* hips = nullptr;
};

TEST_F(RagdollControllerTest, StaysDownUntilTheLastTriggerHasLeftAndTheTimerRunsOut) {
  controller->standUpTimer = 2.0f;
  GameObject& first = Intruder("First");
  GameObject& second = Intruder("Second");
  Touch(first);
  Touch(second);
  // Gives physics the frames it needs to report the new contacts.
  Step(2);
  ASSERT_TRUE(controller->RagdollActive());
  EXPECT_FALSE(PartsKinematic());
  EXPECT_FALSE(animator->Enabled());
  EXPECT_EQ(controller->CollidingObjectCount(), 2);

  Leave(first);
  // Longer than the 2 s timer on purpose: if the first departure already started it, the dummy
  // would be up by now.
  Wait(3.0);
  EXPECT_TRUE(controller->RagdollActive()) << "one is still touching";
  EXPECT_EQ(controller->CollidingObjectCount(), 1);

  Leave(second);
  Wait(1.5);
  EXPECT_TRUE(controller->RagdollActive()) << "the timer has not run out";
  // Brings the wait since the last departure to about 2.1 s, just past the timer.
  Wait(0.6);
  EXPECT_FALSE(controller->RagdollActive());
  EXPECT_TRUE(PartsKinematic());
  EXPECT_TRUE(animator->Enabled());
}

TEST_F(RagdollControllerTest, AnEntryDuringTheWaitCancelsTheStandUp) {
  controller->standUpTimer = 2.0f;
  GameObject& first = Intruder("First");
  Touch(first);
  Step(2);
  Leave(first);
  Wait(1.5);
  Touch(first);
  Step(2);
  Leave(first);
  // Some 3 s have passed since the first departure, so a wait that was not cancelled would have
  // ended by now. The second one has run for only 1.5 s.
  Wait(1.5);
  EXPECT_TRUE(controller->RagdollActive()) << "the first wait was cancelled";
  Wait(0.6);
  EXPECT_FALSE(controller->RagdollActive());
}

TEST_F(RagdollControllerTest, TriggersOnOtherLayersLeaveItStanding) {
  GameObject& other = Intruder("Other", Layers::kDefault);
  Touch(other);
  Step(3);
  EXPECT_FALSE(controller->RagdollActive());
  EXPECT_EQ(controller->CollidingObjectCount(), 0);
  EXPECT_TRUE(PartsKinematic());
}

TEST_F(RagdollControllerTest, AKnockedBodyFallsUnderPhysics) {
  const float standing = hips->GetTransform().Position().y;
  GameObject& intruder = Intruder("Ball");
  Touch(intruder);
  Step(2);
  for (const auto& part : ragdoll->Bodies()) {
    // VelocityChange ignores mass, so heavy and light parts alike gain 3 m/s along the course and
    // the body topples as a whole.
    part->AddForce({0.0f, 0.0f, 3.0f}, ForceMode::VelocityChange);
  }
  Wait(2.0);
  EXPECT_LT(hips->GetTransform().Position().y, standing - 0.5f);
}

// How the body lies decides which way it gets up and where it faces.
struct Lying {
  const char* name;
  Vec3 hipsEuler;  // world, degrees
  std::string_view standUp;
  Vec3 facing;  // the root's forward once up
};

// Takes the dummy from the fixture and the pose from the parameter, so each pose starts with a
// fresh body.
class RagdollStandUpTest : public RagdollControllerTest,
                           public ::testing::WithParamInterface<Lying> {};

TEST_P(RagdollStandUpTest, GetsUpFromWhereTheHipsLieFacingTheirUp) {
  const Lying& lying = GetParam();
  controller->SetRagdollActive(true);
  // Where the fall left it, set by hand before physics moves it again.
  hips->GetTransform().SetPosition({3.0f, 0.2f, 5.0f});
  hips->GetTransform().SetEulerAnglesWorld(lying.hipsEuler);
  // Called directly, this stands the body up at once, without contacts or the timer. The root's
  // new place can therefore be checked before another frame runs.
  controller->SetRagdollActive(false);

  const Transform& root = controller->GetTransform();
  EXPECT_NEAR(root.Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(root.Position().y, 0.0f, 1e-4f) << "on the ground, not at hip height";
  EXPECT_NEAR(root.Position().z, 5.0f, 1e-4f);
  // Both are unit vectors, so a distance near zero means the same direction.
  EXPECT_LT(glm::distance(root.Forward(), lying.facing), 1e-3f);
  // The animator takes up the stand-up trigger while it updates, so the state is read only after
  // some frames.
  Step(2);
  EXPECT_EQ(animator->CurrentState(), lying.standUp);
}

// Pitch 90 tips the hips' forward down and their up along the course; -90 the other way.
INSTANTIATE_TEST_SUITE_P(
    Ways, RagdollStandUpTest,
    ::testing::Values(
        Lying{"FaceDownHeadForward", {90.0f, 0.0f, 0.0f}, "StandUpFront", axis::Forward},
        Lying{"OnTheBackHeadBack", {-90.0f, 0.0f, 0.0f}, "StandUpBack", -axis::Forward},
        Lying{"FaceDownHeadRight", {90.0f, 90.0f, 0.0f}, "StandUpFront", axis::Right}),
    [](const auto& info) { return std::string(info.param.name); });

// The dummy is already standing, so switching the ragdoll off again must not count as getting up:
// no trigger is set and the root is not moved to the hips.
TEST_F(RagdollControllerTest, ARepeatedStateChangesNothing) {
  controller->SetRagdollActive(false);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_EQ(animator->CurrentState(), "Idle");
  controller->GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
  controller->SetRagdollActive(false);
  EXPECT_EQ(controller->GetTransform().Position(), Vec3(1.0f, 0.0f, 1.0f));
}

TEST_F(RagdollControllerTest, MatchPositionToRigPutsTheRootUnderTheHips) {
  const Vec3 rest = hips->GetTransform().LocalPosition();
  // The starting height of 0.5 differs both from the ground and from the hips' 1.0, so the 0
  // expected below can only come from the ground.
  controller->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
  hips->GetTransform().SetPosition({2.0f, 1.0f, -1.0f});
  controller->MatchPositionToRig();
  EXPECT_EQ(controller->GetTransform().Position(), Vec3(2.0f, 0.0f, -1.0f));
  // The offset from the root is cleared too, which leaves the hips at the root's own position.
  EXPECT_EQ(hips->GetTransform().LocalPosition(), Vec3(0.0f));
  // Without an offset at rest, the zero above would hold even if nothing had been reset.
  EXPECT_NE(rest, Vec3(0.0f)) << "the fixture's hips start away from the root";
}

}  // namespace
}  // namespace bp::test
