/*
 * Runs the headless application for a few frames on an offscreen GL context, then checks its exit
 * code, its log and the PNG files it leaves. Each test first probes for such a context and skips
 * with the reason where none can be made. The option builders describe the run, the test adds a
 * scene with a camera where frames are to be drawn, and Run drives the loop to its end. Results
 * are read only after Run has returned.
 */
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
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"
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

// Seven frames, every third one kept beside the final shot.
AppOptions SeriesRun(const TempDir& dir) {
  // The final shot's path also names the series: shot.png gives shot-00003.png and its like in the
  // same folder.
  AppOptions options = ScreenshotRun((dir.Path() / "shot.png").string());
  options.frames = 7;
  // Seven is no multiple of three, so frames 3 and 6 can only come from the series and frame 7
  // only from the final shot.
  options.screenshotEvery = 3;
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
  // The assertion stops the test here when there is no file, since file_size would throw on a
  // missing path.
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(HeadlessScreenshotTest, ASeriesSavesEveryNthFrameBesideTheFinalShot) {
  std::string error;
  if (!OffscreenGlAvailable(error)) GTEST_SKIP() << error;
  TempDir dir;
  Application app(SeriesRun(dir));
  GameObject& eye = app.GetEngine().Scenes().CreateScene("Test").CreateObject("Camera");
  eye.AddComponent<Camera>();
  EXPECT_EQ(app.Run(), 0);
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    written.push_back(entry.path().filename().string());
  // A directory is listed in no set order. Once sorted, the numbered files come first, because '-'
  // sorts before '.'.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"shot-00003.png", "shot-00006.png", "shot.png"}));
}

// Runs after the UI and the renderer: notes whether the frame had a UI draw list.
class DrawListRecorder : public EngineService {
 public:
  // Adds one entry for each frame that ends, so the entry at index i belongs to frame i + 1.
  void EndFrame() override { built.push_back(!ui::Ui().DrawList().quads.empty()); }
  std::vector<bool> built;
};

void AddPanel(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  GameObject& panel = scene.CreateObject("Panel", &canvas.GetTransform());
  panel.AddComponent<ui::RectTransform>().SetSizeDelta({200.0f, 100.0f});
  panel.AddComponent<ui::Image>();
}

TEST(HeadlessScreenshotTest, OnlyFramesWithAScreenshotBuildTheUiDrawList) {
  std::string error;
  if (!OffscreenGlAvailable(error)) GTEST_SKIP() << error;
  TempDir dir;
  Application app(SeriesRun(dir));
  Scene& scene = app.GetEngine().Scenes().CreateScene("Test");
  scene.CreateObject("Camera").AddComponent<Camera>();
  AddPanel(scene);
  auto& recorder = app.GetEngine().AddService<DrawListRecorder>();
  EXPECT_EQ(app.Run(), 0);
  // True at frames 3 and 6 for the series and at frame 7 for the final shot; the four other frames
  // skip the work.
  EXPECT_EQ(recorder.built, (std::vector<bool>{false, false, true, false, false, true, true}));
}

// /dev/full opens but takes no byte: the failure shows only when the data is written.
TEST(HeadlessScreenshotTest, AnUnwritablePathFailsTheRunWithAMessage) {
  std::string error;
  if (!OffscreenGlAvailable(error)) GTEST_SKIP() << error;
  for (const char* path : {"/nonexistent-folder/shot.png", "/dev/full"}) {
    // A new capture in each round, made before the application, keeps the counts to the path under
    // test.
    ScopedLogCapture log;
    Application app(ScreenshotRun(path));
    EXPECT_EQ(app.Run(), 1) << path;
    EXPECT_EQ(log->Count(LogLevel::Error, path), 1) << path;
    EXPECT_FALSE(log->Contains("Screenshot written")) << path;
  }
}

// Beyond the GPU's limits the run is refused before its first frame, with one line.
TEST(HeadlessScreenshotTest, ASizeTheGpuCannotMakeIsRefusedNamingItsLargest) {
  std::string error;
  if (!OffscreenGlAvailable(error)) GTEST_SKIP() << error;
  TempDir dir;
  AppOptions options = ScreenshotRun((dir.Path() / "shot.png").string());
  // The height stays at 260, so the width alone breaks the limit and the message reads 100000x260.
  options.windowWidth = 100000;
  ScopedLogCapture log;
  Application app(options);
  EXPECT_FALSE(app.CanRun());
  EXPECT_EQ(app.Run(), 1);
  EXPECT_EQ(app.FramesRun(), 0);
  // The largest size depends on the GPU at hand, so the match stops just before its numbers.
  EXPECT_EQ(log->Count(LogLevel::Error,
                       "frames of 100000x260 are more than this GPU can draw; "
                       "its largest is "),
            1);
}

}  // namespace
}  // namespace bp::test
