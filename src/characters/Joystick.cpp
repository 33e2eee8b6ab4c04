/*
 * Adds held arrow keys to the stored stick value and clamps the sum: 0.5 plus Right gives 1.
 */
#include "characters/Joystick.h"

#include <algorithm>

#include "platform/input/Input.h"

float Joystick::Horizontal() const {
  float keys = 0.0f;
  if (bp::Input::KeyHeld(bp::Key::Right)) keys += 1.0f;
  if (bp::Input::KeyHeld(bp::Key::Left)) keys -= 1.0f;
  return std::clamp(horizontal + keys, -1.0f, 1.0f);
}

void Joystick::SetHorizontal(float value) {
  horizontal = std::clamp(value, -1.0f, 1.0f);
}
