#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/render/Camera.h"
#include "support/TempDir.h"

// Mesa's X11 path leaks inside driver modules that it unloads at exit: LeakSanitizer cannot
// name them to suppress, so this binary alone runs without leak detection.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

namespace bp::test {
namespace {

// Runs where a display is there (e.g. under xvfb-run); the windowed loop, its GL context
// and the screenshot of the window's back buffer.
TEST(WindowedScreenshotTest, AWindowDrawsAndSavesItsFrame) {
  if (!HasDisplay()) GTEST_SKIP() << "no display to open a window on";
  TempDir dir;
  const std::string path = (dir.Path() / "window.png").string();
  AppOptions options;
  options.frames = 3;
  options.windowWidth = 120;
  options.windowHeight = 260;
  options.screenshotPath = path;
  // Another test's window beside it may hold the focus.
  options.pauseWhenUnfocused = false;
  Application app(options);
  ASSERT_FALSE(app.IsHeadless());
  app.GetEngine().Scenes().CreateScene("Test").CreateObject("Camera").AddComponent<Camera>();
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace bp::test
