#pragma once
// The input service: gathers pointer and key events as they arrive (from SDL through the
// app, or from a script) and latches them at the start of each frame, so that every
// callback of a frame sees the same state. The game reads it through the Input facade.
//
// The app gets it with Input::Service() (made on first use), tells it the screen with
// SetScreen at start-up and on every resize, and passes it each SDL event.
//
// The primary pointer is the mouse's left button or the first finger down; other fingers
// are ignored until it lifts. Positions are drawable pixels, origin at the bottom left.

#include <array>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/input/ButtonLatch.h"
#include "platform/input/Key.h"
#include "platform/input/ScreenMetrics.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Math.h"

union SDL_Event;

namespace bp {

class InputService final : public EngineService {
 public:
  static constexpr float kDefaultDpi = 100.0f;

  // The app passes every SDL event here; events that are not input are ignored.
  void HandleSdlEvent(const SDL_Event& event);
  void SetScreen(const ScreenMetrics& screen) { screen_ = screen; }

  // The raw feed, between frames: what SDL events and scripts turn into.
  void PressPointer(Vec2 position);
  void MovePointer(Vec2 position) { rawPosition_ = position; }
  void ReleasePointer(Vec2 position);
  void PressKey(Key key) { keys_[Index(key)].Press(); }
  void ReleaseKey(Key key) { keys_[Index(key)].Release(); }
  // Lets go of everything, so that nothing stays stuck down when the window loses focus.
  void ReleaseAll();
  Vec2 RawPointerPosition() const { return rawPosition_; }

  // A script played at the start of every frame from now on; made on first use.
  ScriptedInput& Script();

  void BeforeFrame() override;

  // This frame's state.
  const ButtonState& Pointer() const { return pointer_; }
  Vec2 PointerPosition() const { return position_; }
  const ButtonState& KeyState(Key key) const { return keyStates_[Index(key)]; }
  const ScreenMetrics& Screen() const { return screen_; }
  // The reported density, or kDefaultDpi when the display reports none.
  float Dpi() const;

 private:
  enum class PointerOwner { None, Mouse, Finger };

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void HandleMouseButton(const SDL_Event& event, bool pressed);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event, bool pressed);
  Vec2 FromWindowPoint(int x, int y) const;
  Vec2 FromNormalized(float x, float y) const;

  ScreenMetrics screen_;
  std::unique_ptr<ScriptedInput> script_;

  ButtonLatch pointerLatch_;
  PointerOwner owner_ = PointerOwner::None;
  long long ownerFinger_ = 0;
  Vec2 rawPosition_{0.0f, 0.0f};
  std::array<ButtonLatch, kKeyCount> keys_{};

  ButtonState pointer_;
  Vec2 position_{0.0f, 0.0f};
  std::array<ButtonState, kKeyCount> keyStates_{};
};

}  // namespace bp
