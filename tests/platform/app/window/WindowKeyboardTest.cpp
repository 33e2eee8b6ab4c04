// Keys typed on the X server reach the game through its real window (focus, SDL's event
// queue and our key map), not only through the scripted input source the scene tests use.

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

// Last: Xlib's macros (None, True, Bool...) would clash with the headers above.
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

namespace bp::test {
namespace {

// Types on the X server as a person's keyboard would, frame by frame, and notes what the
// game's input saw.
class KeyTypist final : public Component {
 public:
  void OnFrame() override {
    ++frame_;
    if (frame_ == kPointerFrame) PointAtTheWindow();
    if (frame_ == kLeftDownFrame) Type(XK_Left, true);
    if (frame_ == kLeftUpFrame) Type(XK_Left, false);
    if (frame_ == kSpaceFrame) {
      Type(XK_space, true);
      Type(XK_space, false);
    }
    leftHeldFrames += Input::KeyHeld(Key::Left) ? 1 : 0;
    if (frame_ > kLeftUpFrame + kSettleFrames && frame_ < kSpaceFrame) {
      leftStuckFrames += Input::KeyHeld(Key::Left) ? 1 : 0;
    }
    spacePresses += Input::KeyDown(Key::Space) ? 1 : 0;
  }

  ::Display* display = nullptr;
  int leftHeldFrames = 0;
  int leftStuckFrames = 0;
  int spacePresses = 0;

  static constexpr int kPointerFrame = 10;
  static constexpr int kLeftDownFrame = 20;
  static constexpr int kLeftUpFrame = 50;
  static constexpr int kSettleFrames = 10;
  static constexpr int kSpaceFrame = 80;

 private:
  // There is no window manager to focus the window on a click: the pointer goes to the
  // middle of the screen, where the window opens, and the window under it takes the keys.
  void PointAtTheWindow() const {
    const int screen = DefaultScreen(display);
    XTestFakeMotionEvent(display, screen, DisplayWidth(display, screen) / 2,
                         DisplayHeight(display, screen) / 2, CurrentTime);
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int buttons = 0;
    XSync(display, False);
    XQueryPointer(display, RootWindow(display, screen), &root, &child, &rootX, &rootY, &x, &y,
                  &buttons);
    if (child) XSetInputFocus(display, child, RevertToParent, CurrentTime);
    XFlush(display);
  }
  void Type(KeySym key, bool down) const {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down ? True : False, CurrentTime);
    XFlush(display);
  }

  int frame_ = 0;
};

// The window's events go to the input as the game's platform services pass them.
class InputFeed final : public SdlEventHandler {
 public:
  void HandleSdlEvent(const SDL_Event& event) override { Input::Service().HandleSdlEvent(event); }
};

TEST(WindowKeyboardTest, ArrowsAndSpaceTypedOnTheXServerReachTheGame) {
  if (!HasDisplay()) GTEST_SKIP() << "no display to open a window on";
  ::Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "the X server refused a second client";
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    XCloseDisplay(display);
    GTEST_SKIP() << "the X server has no XTEST";
  }
  AppOptions options;
  options.frames = KeyTypist::kSpaceFrame + 20;
  options.windowWidth = 120;
  options.windowHeight = 260;
  Application app(options);
  ASSERT_FALSE(app.IsHeadless());
  InputFeed feed;
  app.AddEventHandler(feed);
  Scene& scene = app.GetEngine().Scenes().CreateScene("Test");
  scene.CreateObject("Camera").AddComponent<Camera>();
  auto& typist = scene.CreateObject("Typist").AddComponent<KeyTypist>();
  typist.display = display;
  EXPECT_EQ(app.Run(), 0);
  app.RemoveEventHandler(feed);
  XCloseDisplay(display);
  const int held = KeyTypist::kLeftUpFrame - KeyTypist::kLeftDownFrame;
  EXPECT_GE(typist.leftHeldFrames, held - 3) << "the arrow held for " << held << " frames";
  EXPECT_LE(typist.leftHeldFrames, held + 3);
  EXPECT_EQ(typist.leftStuckFrames, 0) << "the arrow let go";
  EXPECT_EQ(typist.spacePresses, 1);
}

}  // namespace
}  // namespace bp::test
