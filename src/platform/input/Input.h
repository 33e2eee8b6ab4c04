#pragma once
// What the game reads of input this frame, like Time for time. Everything here reads
// the current engine's InputService, which is added on first use (so a test or a headless
// run without an app still gets an idle pointer and a default screen).

#include "platform/input/InputService.h"

namespace bp {

class Input {
 public:
  // The primary pointer (first finger or left mouse button).
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static Vec2 PointerPosition();  // pixels, bottom-left origin

  static int ScreenWidth();
  static int ScreenHeight();
  static float Dpi();  // InputService::kDefaultDpi when the display reports none

  // The back key (Escape, or the phone's back button) went down this frame.
  static bool BackPressed() { return KeyDown(Key::Back); }
  static bool KeyDown(Key key);
  static bool KeyHeld(Key key);
  static bool KeyUp(Key key);

  static InputService& Service();
  static ScriptedInput& Script() { return Service().Script(); }
};

}  // namespace bp
