#include "characters/RandomAnimationInteger.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Random.h"

// From the play stream: the pose moves the limbs that bullets hit.
void RandomAnimationInteger::OnStateEnter(bp::Animator& animator) {
  animator.SetInteger(integerName, bp::Random::Range(minIndex, maxIndex));
}

std::function<std::unique_ptr<bp::StateBehaviour>()> RandomAnimationInteger::Factory(
    int minIndex, int maxIndex, const std::string& integerName) {
  // Captured by value, so the function outlives Factory's arguments; each call makes a separate
  // behaviour.
  return [=] { return std::make_unique<RandomAnimationInteger>(minIndex, maxIndex, integerName); };
}
