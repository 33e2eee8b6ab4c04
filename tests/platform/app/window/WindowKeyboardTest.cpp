// Keys typed on the X server reach the game through its real window (focus, SDL's event
// queue and our key map), not only through the scripted input source the scene tests use.

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

// Last: Xlib's macros (None, True, Bool...) would clash with the headers above.
// clang-format off
#include <SDL_syswm.h>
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
  ::Window window = 0;  // the game's window on the X server
  int Frames() const { return frame_; }
  int leftHeldFrames = 0;
  int leftStuckFrames = 0;
  int spacePresses = 0;

  static constexpr int kPointerFrame = 10;
  static constexpr int kLeftDownFrame = 20;
  static constexpr int kLeftUpFrame = 50;
  static constexpr int kSettleFrames = 10;
  static constexpr int kSpaceFrame = 80;

 private:
  // The keyboard follows the pointer where no window manager focuses windows.
  void PointAtTheWindow() const {
    XWarpPointer(display, 0, window, 0, 0, 0, 0, 10, 10);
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

// The X window of the application's one SDL window.
::Window GameWindow() {
  for (Uint32 id = 1; id < 64; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (!window) continue;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
      return info.info.x11.window;
    }
  }
  return 0;
}

// Other tests open windows on the same server at the same time, and the game pauses while
// its window is not focused: on a connection of its own, this gives the focus back to the
// game's window until the test ends, and ends a run that is stuck anyway.
class FocusKeeper {
 public:
  FocusKeeper(::Window window, std::chrono::seconds deadline)
      : thread_([this, window, deadline] { Keep(window, deadline); }) {}
  ~FocusKeeper() {
    done_ = true;
    thread_.join();
  }

 private:
  void Keep(::Window window, std::chrono::seconds deadline) {
    ::Display* display = XOpenDisplay(nullptr);
    const auto start = std::chrono::steady_clock::now();
    while (!done_ && display) {
      XSetInputFocus(display, window, RevertToParent, CurrentTime);
      XFlush(display);
      if (std::chrono::steady_clock::now() - start > deadline) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (display) XCloseDisplay(display);
  }

  std::atomic<bool> done_ = false;
  std::thread thread_;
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
  // Windows of tests running beside it may take the focus for a moment.
  options.pauseWhenUnfocused = false;
  Application app(options);
  ASSERT_FALSE(app.IsHeadless());
  const ::Window window = GameWindow();
  ASSERT_NE(window, 0u) << "the game's window is an X window";
  InputFeed feed;
  app.AddEventHandler(feed);
  Scene& scene = app.GetEngine().Scenes().CreateScene("Test");
  scene.CreateObject("Camera").AddComponent<Camera>();
  auto& typist = scene.CreateObject("Typist").AddComponent<KeyTypist>();
  typist.display = display;
  typist.window = window;
  int code = 0;
  {
    const FocusKeeper focus(window, std::chrono::seconds(30));
    code = app.Run();
  }
  app.RemoveEventHandler(feed);
  XCloseDisplay(display);
  EXPECT_EQ(code, 0);
  EXPECT_GE(typist.Frames(), options.frames) << "the run was cut short by its deadline";
  const int held = KeyTypist::kLeftUpFrame - KeyTypist::kLeftDownFrame;
  EXPECT_GE(typist.leftHeldFrames, held - 3) << "the arrow held for " << held << " frames";
  EXPECT_LE(typist.leftHeldFrames, held + 3);
  EXPECT_EQ(typist.leftStuckFrames, 0) << "the arrow let go";
  EXPECT_EQ(typist.spacePresses, 1);
}

}  // namespace
}  // namespace bp::test
