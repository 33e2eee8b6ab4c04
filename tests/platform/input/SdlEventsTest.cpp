/*
 * Feeds hand-built SDL events to the input service and checks the pointer and key state that comes
 * out after a step. The helpers fill in only the fields the tests need and leave the rest zero.
 * Events are sent between steps, and their effect is read after the next one. Mouse positions
 * arrive in window points and finger positions as fractions of the window, both from the top left;
 * both must come out as pixels counted from the bottom left.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace bp {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Coordinates run from 0 to 1 across the window, as SDL reports touches. The touch id matters only
// when a test imitates a touch that SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Carries the scancode, the physical key, and leaves the key symbol's other fields at zero.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = code;
  event.key.repeat = repeat;
  return event;
}

class SdlEvents : public test::EngineFixture {
 protected:
  // A screen of 400 x 800 pixels at 2 pixels per point, so the window measures 200 x 400 points.
  // The tests' expected positions all follow from these numbers.
  SdlEvents() { input.SetScreen({400, 800, 0.0f, 2.0f}); }
  void Send(const SDL_Event& event) { input.HandleSdlEvent(event); }
  InputService& input = Input::Service();
};

TEST_F(SdlEvents, MouseWindowPointsBecomeBottomLeftPixels) {
  // Doubling gives pixel (100, 200) from the top, and flipping y gives 800 - 200 = 600. The later
  // point (60, 0) lies on the top edge and becomes (120, 800).
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 100));
  Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(100.0f, 600.0f));
  Send(MouseMotion(60, 0));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 60, 0));
  Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(120.0f, 800.0f));
}

TEST_F(SdlEvents, OnlyTheLeftButtonIsThePointer) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  Step();
  EXPECT_FALSE(Input::PointerDown());
}

TEST_F(SdlEvents, FirstFingerIsThePrimaryPointer) {
  // This finger becomes the pointer at x = 0.25 * 400 = 100 and y = 800 - 0.75 * 800 = 200. The
  // second finger comes down in the same frame and must not move it.
  Send(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
  Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(100.0f, 200.0f));

  // Moving and lifting the other finger leaves the pointer held where it was, so events are
  // matched by finger id and not just by type.
  Send(Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERUP, 8, 0.5f, 0.5f));
  Step();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(100.0f, 200.0f));

  Send(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.0f));
  Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.0f));
  Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(200.0f, 800.0f));
}

TEST_F(SdlEvents, TouchesMirroredAsMouseCountOnce) {
  Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // SDL can send a touch a second time as mouse events marked with SDL_TOUCH_MOUSEID. If the
  // mirrored release counted, the pointer would go up while the finger is still down.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 100, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_FALSE(Input::PointerUp());
  // The reverse mirror: a touch made from the mouse, marked with SDL_MOUSE_TOUCHID. It must not
  // count as a new press in the frame where the real finger lifts.
  Send(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
  Send(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerDown());
}

TEST_F(SdlEvents, LosingFocusLetsGoOfEverything) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  Step();
  // Releases that happen while another window has focus may never arrive, so losing focus has to
  // end every press itself. It does so as ordinary up edges in the next frame, which lets code
  // waiting for a release still see one.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_TRUE(Input::KeyUp(Key::Space));
  Step();
  EXPECT_FALSE(Input::PointerHeld());
}

struct KeyCase {
  const char* name;
  SDL_Scancode code;
  Key key;
};

class SdlKeys : public SdlEvents, public ::testing::WithParamInterface<KeyCase> {};

// Each scancode runs as a test of its own through press, repeat and release. Two scancodes may
// share a key, such as the up arrow and W, so every case starts with nothing held.
TEST_P(SdlKeys, MapToTheGamesKeys) {
  Send(KeyEvent(SDL_KEYDOWN, GetParam().code));
  Step();
  EXPECT_TRUE(Input::KeyDown(GetParam().key));
  // The operating system sends further key-down events while a key is held. With the repeat flag
  // set they must keep the key held without a second down edge.
  Send(KeyEvent(SDL_KEYDOWN, GetParam().code, 1));
  Step();
  EXPECT_FALSE(Input::KeyDown(GetParam().key)) << "a key repeat is not a new press";
  EXPECT_TRUE(Input::KeyHeld(GetParam().key));
  Send(KeyEvent(SDL_KEYUP, GetParam().code));
  Step();
  EXPECT_TRUE(Input::KeyUp(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Scancodes, SdlKeys,
                         ::testing::Values(KeyCase{"Escape", SDL_SCANCODE_ESCAPE, Key::Back},
                                           KeyCase{"AcBack", SDL_SCANCODE_AC_BACK, Key::Back},
                                           KeyCase{"Return", SDL_SCANCODE_RETURN, Key::Enter},
                                           KeyCase{"UpArrow", SDL_SCANCODE_UP, Key::Up},
                                           KeyCase{"W", SDL_SCANCODE_W, Key::Up},
                                           KeyCase{"A", SDL_SCANCODE_A, Key::Left},
                                           KeyCase{"RightArrow", SDL_SCANCODE_RIGHT, Key::Right},
                                           KeyCase{"S", SDL_SCANCODE_S, Key::Down},
                                           KeyCase{"F1", SDL_SCANCODE_F1, Key::F1},
                                           KeyCase{"F12", SDL_SCANCODE_F12, Key::F12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp
