#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/engine/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "support/TempDir.h"

namespace bp::test {
namespace {

bool OffscreenGlAvailable(std::string& error) {
  return OffscreenContext::Create(GlApi::Desktop, error) != nullptr;
}

AppOptions ScreenshotRun(const std::string& path) {
  AppOptions options;
  options.headless = true;
  options.frames = 3;
  options.windowWidth = 120;
  options.windowHeight = 260;
  options.screenshotPath = path;
  return options;
}

TEST(HeadlessScreenshotTest, WritesThePngOfTheLastFrame) {
  std::string error;
  if (!OffscreenGlAvailable(error)) GTEST_SKIP() << error;
  TempDir dir;
  const std::string path = (dir.Path() / "shot.png").string();
  Application app(ScreenshotRun(path));
  GameObject& eye = app.GetEngine().Scenes().CreateScene("Test").CreateObject("Camera");
  eye.AddComponent<Camera>();
  EXPECT_EQ(app.Run(), 0);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(HeadlessScreenshotTest, ASeriesSavesEveryNthFrameBesideTheFinalShot) {
  std::string error;
  if (!OffscreenGlAvailable(error)) GTEST_SKIP() << error;
  TempDir dir;
  AppOptions options = ScreenshotRun((dir.Path() / "shot.png").string());
  options.frames = 7;
  options.screenshotEvery = 3;
  Application app(options);
  GameObject& eye = app.GetEngine().Scenes().CreateScene("Test").CreateObject("Camera");
  eye.AddComponent<Camera>();
  EXPECT_EQ(app.Run(), 0);
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    written.push_back(entry.path().filename().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"shot-00003.png", "shot-00006.png", "shot.png"}));
}

TEST(HeadlessScreenshotTest, AnUnwritablePathFailsTheRunWithAMessage) {
  std::string error;
  if (!OffscreenGlAvailable(error)) GTEST_SKIP() << error;
  ScopedLogCapture log;
  Application app(ScreenshotRun("/nonexistent-folder/shot.png"));
  EXPECT_EQ(app.Run(), 1);
  EXPECT_TRUE(log->Contains("/nonexistent-folder/shot.png"));
}

// Beyond the GPU's limits the run is refused before its first frame, with one line.
TEST(HeadlessScreenshotTest, ASizeTheGpuCannotMakeIsRefusedNamingItsLargest) {
  std::string error;
  if (!OffscreenGlAvailable(error)) GTEST_SKIP() << error;
  TempDir dir;
  AppOptions options = ScreenshotRun((dir.Path() / "shot.png").string());
  options.windowWidth = 100000;
  ScopedLogCapture log;
  Application app(options);
  EXPECT_FALSE(app.CanRun());
  EXPECT_EQ(app.Run(), 1);
  EXPECT_EQ(app.FramesRun(), 0);
  EXPECT_EQ(log->Count(LogLevel::Error,
                       "frames of 100000x260 are more than this GPU can draw; "
                       "its largest is "),
            1);
}

}  // namespace
}  // namespace bp::test
