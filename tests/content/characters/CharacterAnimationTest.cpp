/*
 * Drives the characters' animator controller through its parameters and checks the state it ends
 * up in. Each test builds a bare skeleton with an Animator, changes bools, integers or triggers,
 * and advances time by hand with Update, since a parameter change is acted on only as the animator
 * updates. The parameterised cases share one test body, while the cheer test repeats a single
 * transition to look at its random variants.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "characters/AnimatorConstants.h"
#include "content/characters/CharacterAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Rig.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

namespace names = AnimatorConstants;

// One parameterised case. The label becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores; `state` is a view, so its text must outlive the case.
struct Reach {
  const char* label;
  std::function<void(bp::Animator&)> set;
  std::string_view state;
};

// A bare skeleton playing the characters' controller.
bp::Animator& AnimatedRig(bp::Scene& scene) {
  bp::GameObject& root = scene.CreateObject("Character");
  bp::rig::BuildSkeleton(root);
  auto& animator = root.AddComponent<bp::Animator>();
  animator.SetController(CharacterAnimatorController());
  animator.Rebind();
  return animator;
}

class CharacterAnimationTest : public bp::test::EngineFixture,
                               public ::testing::WithParamInterface<Reach> {};

TEST_P(CharacterAnimationTest, ParametersReachTheirState) {
  bp::Animator& animator = AnimatedRig(*scene);
  ASSERT_EQ(animator.CurrentState(), states::Idle);
  GetParam().set(animator);
  // Allows up to three short updates but stops at the first match, so a state that would soon be
  // left again still counts. No update runs if `set` has already brought the animator there.
  for (int i = 0; i < 3 && animator.CurrentState() != GetParam().state; ++i) animator.Update(0.05f);
  EXPECT_EQ(animator.CurrentState(), GetParam().state);
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, ""), 0) << "every parameter is declared";
}

using CheerTest = bp::test::EngineFixture;

TEST_F(CheerTest, EachCheerStartsInAVariantOfItsOwn) {
  bp::Animator& animator = AnimatedRig(*scene);
  std::set<int> variants;
  for (int cheer = 0; cheer < 40; ++cheer) {
    animator.SetBool(parameters::Cheering, true);
    animator.Update(0.05f);
    ASSERT_EQ(animator.CurrentState(), states::Cheer);
    const int variant = animator.GetInteger(parameters::CheerType);
    EXPECT_GE(variant, 2);
    EXPECT_LE(variant, 7);
    variants.insert(variant);
    // Leaves the cheer before the next pass, so that each pass enters it anew and gets a fresh
    // variant.
    animator.SetBool(parameters::Cheering, false);
    animator.Update(0.05f);
  }
  EXPECT_GT(variants.size(), 3u);
}

// The type is set before the trigger because it selects the hit: 0 fires, 1 kicks, 2 throws and 3
// swings the golf club. The update in between lets the aim begin first.
void Aim(bp::Animator& a, int type) {
  a.SetBool(names::AimingBool, true);
  a.SetInteger(parameters::HittingType, type);
  a.Update(0.05f);
  a.SetTrigger(names::ShootTrigger);
}

INSTANTIATE_TEST_SUITE_P(
    States, CharacterAnimationTest,
    ::testing::Values(
        Reach{"Run", [](bp::Animator& a) { a.SetBool(names::RunningBool, true); }, states::Run},
        Reach{"Aim", [](bp::Animator& a) { a.SetBool(names::AimingBool, true); }, states::Aim},
        Reach{"Fire", [](bp::Animator& a) { Aim(a, 0); }, states::Fire},
        Reach{"Kick", [](bp::Animator& a) { Aim(a, 1); }, states::Kick},
        Reach{"Throw", [](bp::Animator& a) { Aim(a, 2); }, states::Throw},
        Reach{"Golf", [](bp::Animator& a) { Aim(a, 3); }, states::Golf},
        Reach{"Cheer", [](bp::Animator& a) { a.SetBool(parameters::Cheering, true); },
              states::Cheer},
        Reach{"Roll",
              [](bp::Animator& a) {
                a.SetBool(names::RunningBool, true);
                a.Update(0.05f);
                a.SetInteger(parameters::DodgeType, 1);
              },
              states::DodgeRoll},
        Reach{"Jump",
              [](bp::Animator& a) {
                a.SetBool(names::RunningBool, true);
                a.Update(0.05f);
                a.SetInteger(parameters::DodgeType, 2);
              },
              states::Jump},
        Reach{"StandUp", [](bp::Animator& a) { a.SetTrigger(states::StandUpBack); },
              states::StandUpBack},
        Reach{"BackToIdle",
              [](bp::Animator& a) {
                // The rig starts in Idle, so this case has to leave it first; otherwise it would
                // pass without the trigger doing anything.
                a.SetBool(names::RunningBool, true);
                a.Update(0.05f);
                a.SetTrigger(names::IdleTrigger);
              },
              states::Idle},
        Reach{"FiredShotReturnsToAim",
              [](bp::Animator& a) {
                Aim(a, 0);
                // A short update starts the shot, a full second lets it play out, and another
                // short one gives the return to Aim time to happen.
                a.Update(0.05f);
                a.Update(1.0f);
                a.Update(0.05f);
              },
              states::Aim}),
    [](const ::testing::TestParamInfo<Reach>& info) { return info.param.label; });

}  // namespace
}  // namespace content
