/*
 * Remembers press and release edges as they arrive, ignoring repeats, until Latch reports them
 * once and clears them.
 */
#include "platform/input/ButtonLatch.h"

namespace bp {

void ButtonLatch::Press() {
  if (pressed_) return;
  pressed_ = true;
  wentDown_ = true;
}

void ButtonLatch::Release() {
  if (!pressed_) return;
  pressed_ = false;
  wentUp_ = true;
}

ButtonState ButtonLatch::Latch() {
  const ButtonState state{wentDown_, pressed_, wentUp_};
  wentDown_ = false;
  wentUp_ = false;
  return state;
}

}  // namespace bp
