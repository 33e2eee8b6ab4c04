#pragma once
// Picks a random variant when its animator state is entered: the int parameter named
// `integerName` gets a uniform integer from `minIndex` (inclusive) to `maxIndex` (exclusive).

#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"

class RandomAnimationInteger final : public bp::StateBehaviour {
 public:
  RandomAnimationInteger(int minIndex, int maxIndex, std::string integerName)
      : minIndex(minIndex), maxIndex(maxIndex), integerName(std::move(integerName)) {}

  void OnStateEnter(bp::Animator& animator) override;

  // For a state's behaviour list in a controller description.
  static std::function<std::unique_ptr<bp::StateBehaviour>()> Factory(
      int minIndex, int maxIndex, const std::string& integerName);

  int minIndex;
  int maxIndex;
  std::string integerName;
};
