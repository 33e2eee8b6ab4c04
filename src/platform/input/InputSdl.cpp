// SDL events into the input service's raw feed.
#include <SDL.h>

#include <optional>

#include "platform/input/InputService.h"

namespace bp {
namespace {

// Goes by scancode, the key's physical place, so the WASD cluster stays put whatever the keyboard
// layout.
std::optional<Key> KeyFromScancode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Back;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_GRAVE:
      return Key::Backquote;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return Key::Right;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return Key::Down;
    default:
      break;
  }
  // SDL numbers F1 to F12 consecutively.
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    // Relies on Key listing F1 to F12 in the same unbroken order: the F3 scancode is two past F1,
    // so it gives Key::F1 + 2, which is Key::F3.
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  }
  return std::nullopt;
}

}  // namespace

void InputService::HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      // SDL also turns touches into mouse events; the finger events already count.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      // With nothing pressed the mouse moves the pointer as a hover; while a finger holds the
      // pointer, mouse motion must not pull it away.
      if (owner_ == PointerOwner::Mouse || !pointerLatch_.Pressed()) {
        MovePointer(FromWindowPoint(event.motion.x, event.motion.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event, event.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      // This also clears the owner, so a mouse or finger release that arrives afterwards is
      // ignored.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    default:
      break;
  }
}

void InputService::HandleMouseButton(const SDL_Event& event, bool pressed) {
  const SDL_MouseButtonEvent& button = event.button;
  if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
  const Vec2 at = FromWindowPoint(button.x, button.y);
  // A press counts only while the pointer is free, and a release only from the device that owns
  // it.
  if (pressed && !pointerLatch_.Pressed()) {
    owner_ = PointerOwner::Mouse;
    PressPointer(at);
  } else if (!pressed && owner_ == PointerOwner::Mouse) {
    ReleasePointer(at);
  }
}

void InputService::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // Some platforms mirror the mouse as a touch device; the mouse events already count.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const Vec2 at = FromNormalized(finger.x, finger.y);
  // ownerFinger_ keeps its old value after a release, so a matching id is not enough; owner_ must
  // say Finger too.
  const bool ownsPointer = owner_ == PointerOwner::Finger && ownerFinger_ == finger.fingerId;
  // A second finger is dropped here and does not inherit the pointer when the first lifts; it has
  // to touch down again.
  if (event.type == SDL_FINGERDOWN && !pointerLatch_.Pressed()) {
    owner_ = PointerOwner::Finger;
    ownerFinger_ = finger.fingerId;
    PressPointer(at);
  } else if (event.type == SDL_FINGERUP && ownsPointer) {
    ReleasePointer(at);
  } else if (event.type == SDL_FINGERMOTION && ownsPointer) {
    MovePointer(at);
  }
}

void InputService::HandleKey(const SDL_Event& event, bool pressed) {
  // A held key sends repeated key-down events; only the first is a press.
  if (event.key.repeat != 0) return;
  const std::optional<Key> key = KeyFromScancode(event.key.keysym.scancode);
  if (!key) return;
  if (pressed) {
    PressKey(*key);
  } else {
    ReleaseKey(*key);
  }
}

// Window y grows downwards in points, ours upwards in pixels. With 2 pixels per point and a height
// of 1170, (100, 50) becomes (200, 1170 - 100) = (200, 1070).
Vec2 InputService::FromWindowPoint(int x, int y) const {
  const float scale = screen_.pixelsPerPoint;
  return {static_cast<float>(x) * scale,
          static_cast<float>(screen_.height) - static_cast<float>(y) * scale};
}

// Finger positions are fractions of the window with y down: (0.5, 0.25) on 540 by 1170 pixels is
// (270, 877.5).
Vec2 InputService::FromNormalized(float x, float y) const {
  return {x * static_cast<float>(screen_.width), (1.0f - y) * static_cast<float>(screen_.height)};
}

}  // namespace bp
