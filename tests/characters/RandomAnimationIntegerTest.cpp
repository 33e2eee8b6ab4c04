/*
 * Checks that RandomAnimationInteger, attached to an animator state, writes a random integer into
 * the named parameter when that state is entered. Two states and a scripted source show when a
 * draw happens and which value it leaves.
 */
#include <gtest/gtest.h>

#include "characters/RandomAnimationInteger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using RandomAnimationIntegerTest = EngineFixture;

TEST_F(RandomAnimationIntegerTest, EnteringTheStateDrawsTheVariantFromItsRange) {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters.push_back({"CheerAnimationType", ParameterType::Int, 0.0f});
  StateDef idle;
  idle.name = "Idle";
  controller->states.push_back(idle);
  StateDef cheer;
  cheer.name = "Cheer";
  cheer.behaviours.push_back(RandomAnimationInteger::Factory(1, 4, "CheerAnimationType"));
  controller->states.push_back(cheer);
  auto& animator = Create("Character").AddComponent<Animator>();
  animator.SetController(controller);

  auto scripted = std::make_shared<ScriptedRandomSource>();
  // One value for each entry into Cheer. A draw on entering Idle would take the 1 too early and
  // change the parameter.
  scripted->PushInts({3, 1});
  Random::SetSource(scripted);
  animator.Play("Cheer");
  EXPECT_EQ(animator.GetInteger("CheerAnimationType"), 3);
  animator.Play("Idle");
  EXPECT_EQ(animator.GetInteger("CheerAnimationType"), 3) << "only its own state draws";
  animator.Play("Cheer");
  EXPECT_EQ(animator.GetInteger("CheerAnimationType"), 1);
  EXPECT_TRUE(scripted->Exhausted());
  // Replaces the used-up script before other tests draw.
  Random::Seed(1);
}

}  // namespace
}  // namespace bp::test
