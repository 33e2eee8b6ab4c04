/*
 * Runs the application without a window and checks what ends a run: a frame count, SDL's quit
 * event or a request made by a component. The recorders are filled by the engine and the event
 * loop while Run is going, and the tests read their fields once it has returned. The last two
 * tests need no application and check only how screenshot files are named.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Screenshots.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace bp::test {
namespace {

class QuitRecorder : public Component {
 public:
  void OnFrame() override { ++frames; }
  void OnApplicationQuit() override { quit = true; }
  int frames = 0;
  bool quit = false;
};

class EventRecorder : public SdlEventHandler {
 public:
  void HandleSdlEvent(const SDL_Event& event) override { types.push_back(event.type); }
  std::vector<Uint32> types;
};

// A count of 0 sets no limit, so such a run needs another way to end.
AppOptions Headless(int frames) {
  AppOptions options;
  options.headless = true;
  options.frames = frames;
  return options;
}

TEST(HeadlessAppTest, RunsTheAskedFramesAtTheFixedFrameTimeThenQuits) {
  Application app(Headless(30));
  ASSERT_TRUE(app.IsHeadless());
  auto& recorder = app.GetEngine()
                       .Scenes()
                       .CreateScene("Test")
                       .CreateObject("Recorder")
                       .AddComponent<QuitRecorder>();
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(recorder.frames, 30);
  EXPECT_EQ(app.FramesRun(), 30);
  // The clock moves by a fixed step, so 30 frames of 1/60 s give 0.5 s however long the run took.
  EXPECT_NEAR(Time::Now(), 0.5, 1e-6);
  EXPECT_TRUE(recorder.quit);
}

TEST(HeadlessAppTest, OffersSdlEventsToItsHandlersAndEndsOnSdlQuit) {
  Application app(Headless(0));
  EventRecorder handler;
  app.AddEventHandler(handler);
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  // SDL copies the event into its queue, so the same variable can be changed and pushed again.
  // Both events are waiting when Run starts, and the quit ends it before a first frame.
  SDL_PushEvent(&event);
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(handler.types, (std::vector<Uint32>{SDL_USEREVENT, SDL_QUIT}));
  EXPECT_EQ(app.FramesRun(), 0);
}

TEST(HeadlessAppTest, RequestQuitEndsARunWithoutAFrameCount) {
  Application app(Headless(0));
  class Quitter : public Component {
   public:
    explicit Quitter(Application& app) : app_(app) {}
    void OnFrame() override {
      // The request comes during the fifth frame, which still counts, so both counters end at 5.
      if (Time::FrameCount() == 5) app_.RequestQuit();
    }

   private:
    Application& app_;
  };
  app.GetEngine().Scenes().CreateScene("Test").CreateObject("Quitter").AddComponent<Quitter>(app);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(Time::FrameCount(), 5);
  EXPECT_EQ(app.FramesRun(), 5);
}

TEST(HeadlessAppTest, NoDisplayMeansHeadless) {
  // The value is copied because the pointer from getenv may not stay valid after unsetenv.
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ScopedLogCapture log;
  AppOptions options;
  options.frames = 1;
  Application app(options);
  EXPECT_TRUE(app.IsHeadless());
  EXPECT_TRUE(log->Contains("running headless"));
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}

TEST(HeadlessAppTest, HeadlessFramesHaveTheWindowSize) {
  AppOptions options = Headless(1);
  options.windowWidth = 300;
  options.windowHeight = 650;
  Application app(options);
  EXPECT_EQ(app.Rendering().FrameSize().width, 300);
  EXPECT_EQ(app.Rendering().FrameSize().height, 650);
}

TEST(ScreenshotsTest, NamesFilesByUtcTime) {
  const auto when = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} +
                    std::chrono::hours{14} + std::chrono::minutes{5} + std::chrono::seconds{9};
  EXPECT_EQ(ScreenshotFileName(when), "bottle-party-20260307-140509.png");
}

TEST(ScreenshotsTest, SeriesFramesAreNamedBesideTheFinalShot) {
  struct Case {
    const char* finalShot;
    int frame;
    const char* expected;
  };
  // Frame numbers are padded to five digits but never cut: 7 gives 00007 and 123456 stays whole.
  // The dot in the folder a.b is not taken for an extension.
  const Case cases[] = {
      {"shots/menu.png", 120, "shots/menu-00120.png"},
      {"menu", 7, "menu-00007.png"},
      {"/tmp/a.b/round.png", 123456, "/tmp/a.b/round-123456.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeriesFileName(c.finalShot, c.frame), c.expected);
}

}  // namespace
}  // namespace bp::test
