/*
 * Keeps two copies of the input state: presses, moves and releases change the raw one at any time,
 * and BeforeFrame latches it once into the copy that the game reads.
 */
#include "platform/input/InputService.h"

#include <cmath>

namespace bp {

void InputService::PressPointer(Vec2 position) {
  rawPosition_ = position;
  pointerLatch_.Press();
}

void InputService::ReleasePointer(Vec2 position) {
  rawPosition_ = position;
  pointerLatch_.Release();
  owner_ = PointerOwner::None;
}

void InputService::ReleaseAll() {
  ReleasePointer(rawPosition_);
  for (ButtonLatch& key : keys_) key.Release();
}

ScriptedInput& InputService::Script() {
  if (!script_) script_ = std::make_unique<ScriptedInput>();
  return *script_;
}

void InputService::BeforeFrame() {
  // Must come before the latching below, or scripted steps would show a frame late.
  if (script_) script_->Play(*this);
  pointer_ = pointerLatch_.Latch();
  position_ = rawPosition_;
  for (std::size_t i = 0; i < kKeyCount; ++i) keyStates_[i] = keys_[i].Latch();
}

float InputService::Dpi() const {
  // NaN, infinite, zero and negative densities all fall back to the default.
  return std::isfinite(screen_.dpi) && screen_.dpi > 0.0f ? screen_.dpi : kDefaultDpi;
}

}  // namespace bp
