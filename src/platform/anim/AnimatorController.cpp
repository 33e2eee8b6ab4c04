/*
 * Looks up a state by exact name; the first of any duplicates wins.
 */
#include "platform/anim/AnimatorController.h"

namespace bp {

int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace bp
