/*
 * Answers static input queries by fetching the engine's input service and reading its current
 * state.
 */
#include "platform/input/Input.h"

namespace bp {

// Adds the service on first use if the engine has none. It is looked up on each call, so no
// reference is kept here between calls.
InputService& Input::Service() {
  Engine& engine = Engine::Get();
  if (auto* service = engine.Service<InputService>()) return *service;
  return engine.AddService<InputService>();
}

bool Input::PointerDown() {
  return Service().Pointer().down;
}
bool Input::PointerHeld() {
  return Service().Pointer().held;
}
bool Input::PointerUp() {
  return Service().Pointer().up;
}
Vec2 Input::PointerPosition() {
  return Service().PointerPosition();
}
int Input::ScreenWidth() {
  return Service().Screen().width;
}
int Input::ScreenHeight() {
  return Service().Screen().height;
}
float Input::Dpi() {
  return Service().Dpi();
}
bool Input::KeyDown(Key key) {
  return Service().KeyState(key).down;
}
bool Input::KeyHeld(Key key) {
  return Service().KeyState(key).held;
}
bool Input::KeyUp(Key key) {
  return Service().KeyState(key).up;
}

}  // namespace bp
