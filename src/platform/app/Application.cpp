/*
 * Builds an engine over the window's renderer, an offscreen one or a null one, then steps it until
 * a quit or a frame count. Construction picks the mode and may clear canRun_, but it still leaves
 * an engine and render service in place, so the accessors work even when Run refuses. A frame
 * polls events, requests the screenshot due, then steps the engine, so the request is in place
 * before that frame is drawn. Windowed frames are also shown, timed and paced, and their timings
 * feed the scale the next frame is drawn at.
 */
#include "platform/app/Application.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "platform/app/FramePacer.h"
#include "platform/app/FrameSizeCheck.h"
#include "platform/app/Screenshots.h"
#include "platform/app/StartupTimes.h"
#include "platform/app/Window.h"
#include "platform/engine/Log.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/ui/UiService.h"

namespace bp {

Application::Application(AppOptions options) : options_(std::move(options)) {
  // Events work without video: Ctrl-C arrives as SDL's quit, headless too.
  sdlEvents_ = SDL_Init(SDL_INIT_EVENTS) == 0;
  if (!sdlEvents_)
    Log::Warning("SDL events are unavailable ({}); only the frame count ends the run",
                 SDL_GetError());
  if (!options_.headless && !HasDisplay()) {
    Log::Info("No display found (DISPLAY and WAYLAND_DISPLAY are unset): running headless");
    options_.headless = true;
  }
  if (options_.headless) {
    StartHeadless();
  } else {
    StartWindowed();
  }
  // Both start paths create engine_, so services common to the two modes can only be added after
  // them.
  engine_->AddService<CameraBrain>();
}

Application::~Application() {
  // The engine's GL objects go before the context that made them.
  engine_.reset();
  // The window's destructor still calls SDL, so SDL_Quit has to come last.
  offscreen_.reset();
  window_.reset();
  if (sdlEvents_) SDL_Quit();
}

void Application::StartWindowed() {
  std::string error;
  window_ = Window::Create(options_.windowWidth, options_.windowHeight, options_.fullscreen, error);
  startup::Mark("window and context");
  std::unique_ptr<GlRenderer> gl;
  // One error string serves both steps: the renderer is tried only once a window exists, so the
  // message below names whichever step failed.
  if (window_)
    gl = GlRenderer::Create({.offscreen = false, .shaderCache = options_.shaderCache}, error);
  startup::Mark("shaders");
  // A frame size that does not fit keeps its window and renderer; only canRun_ stops the run.
  if (gl && !CheckFrameSize(*gl, window_->DrawableSize(), error)) {
    Log::Error("Cannot open the game window: {} (ask for a smaller --window)", error);
    canRun_ = false;
  }
  if (gl) StartSceneScale(gl->IsSoftware());
  std::unique_ptr<Renderer> renderer = std::move(gl);
  if (!renderer) {
    Log::Error("Cannot open the game window: {}. Run with --headless to play without one.", error);
    window_.reset();
    canRun_ = false;
    renderer = std::make_unique<NullRenderer>();
  }
  engine_ = std::make_unique<Engine>(EngineConfig{std::make_shared<SystemClock>(), options_.seed});
  // Without a window there is no drawable to measure, so the requested size stands in. With one,
  // high-DPI scaling can make the drawable larger than the options say.
  const PixelSize size =
      window_ ? window_->DrawableSize() : PixelSize{options_.windowWidth, options_.windowHeight};
  render_ = &engine_->AddService<RenderService>(std::move(renderer), size);
  startup::Mark("engine and text layouter");
}

// Needs window_ for the refresh rate, so it is called only once a renderer for that window exists.
// An unset environment variable is passed on as an empty string.
void Application::StartSceneScale(bool softwareRenderer) {
  const char* forced = std::getenv(kSceneScalingVariable);
  const bool scales = ScalesScene(options_.sceneScaling, forced ? forced : "", softwareRenderer);
  sceneScale_ = SceneScaleController(scales, window_->RefreshRate());
  if (scales)
    Log::Info(
        "The 3D scene is drawn at the resolution that holds {} Hz, at least half the "
        "window's ({}=full keeps it whole)",
        window_->RefreshRate(), kSceneScalingVariable);
}

void Application::StartHeadless() {
  std::unique_ptr<Renderer> renderer =
      options_.screenshotPath.empty() ? std::make_unique<NullRenderer>() : OffscreenRenderer();
  engine_ = std::make_unique<Engine>(EngineConfig{std::make_shared<ManualClock>(), options_.seed});
  render_ = &engine_->AddService<RenderService>(
      std::move(renderer), PixelSize{options_.windowWidth, options_.windowHeight});
  render_->SetDrawOnlyScreenshots(!options_.screenshotPath.empty());
}

std::unique_ptr<Renderer> Application::OffscreenRenderer() {
  std::string error;
  offscreen_ = OffscreenContext::Create(GlApi::Desktop, error);
  std::unique_ptr<GlRenderer> renderer;
  if (offscreen_)
    renderer = GlRenderer::Create({.offscreen = true, .shaderCache = options_.shaderCache}, error);
  // A missing context is not fatal: canRun_ stays true and the frames run undrawn. A frame size
  // that cannot be drawn, below, does refuse the run.
  if (!renderer) {
    Log::Error("No screenshot: {}; running headless without rendering", error);
    offscreen_.reset();
    return std::make_unique<NullRenderer>();
  }
  if (!CheckFrameSize(*renderer, {options_.windowWidth, options_.windowHeight}, error)) {
    Log::Error("Cannot take the screenshot: {} (ask for a smaller --window)", error);
    canRun_ = false;
  }
  return renderer;
}

int Application::FramesToRun() const {
  // A screenshot with no frame count is of the first frame.
  return options_.frames == 0 && !options_.screenshotPath.empty() ? 1 : options_.frames;
}

void Application::PrepareFrame(int frameIndex) {
  const bool shot = RequestScreenshotOf(frameIndex + 1);
  // Headless, nothing is seen but the screenshots: the other frames need no UI draw list.
  if (!window_) ui::Ui().SetDrawListWanted(shot);
}

// The final frame is tested first, so it goes to the plain path even when it also falls in the
// series. With 120 frames and every 50th, frames 50 and 100 get series names and 120 the final
// one; with 100 frames, frame 100 gets only the final name.
bool Application::RequestScreenshotOf(int frame) {
  if (options_.screenshotPath.empty()) return false;
  if (frame == FramesToRun()) {
    render_->RequestScreenshot(options_.screenshotPath);
  } else if (options_.screenshotEvery > 0 && frame % options_.screenshotEvery == 0) {
    render_->RequestScreenshot(SeriesFileName(options_.screenshotPath, frame));
  } else {
    return false;
  }
  return true;
}

int Application::Run() {
  // A refused run returns before any frame, so components hear no quit message either.
  if (!canRun_) return 1;
  if (window_) {
    RunWindowed();
  } else {
    RunHeadless();
  }
  engine_->SendQuit();
  return ExitCode();
}

int Application::ExitCode() const {
  const bool screenshotMissed =
      !options_.screenshotPath.empty() && !render_->LastScreenshotWritten();
  return screenshotMissed ? 1 : 0;
}

void Application::RunHeadless() {
  const int frames = FramesToRun();
  for (; !quitRequested_ && (frames == 0 || framesRun_ < frames); ++framesRun_) {
    PollEvents();
    // A quit found while polling leaves before the step and the increment, so framesRun_ counts
    // only completed frames.
    if (quitRequested_) break;
    PrepareFrame(framesRun_);
    engine_->Step(options_.frameTime);
  }
}

void Application::RunWindowed() {
  const int frames = FramesToRun();
  FramePacer pacer(window_->HasVsync() ? 0 : window_->RefreshRate());
  auto last = std::chrono::steady_clock::now();
  while (!quitRequested_ && (frames == 0 || framesRun_ < frames)) {
    PollEvents();
    if (quitRequested_) break;
    // Nothing is stepped or counted while paused. The null event leaves whatever arrives in SDL's
    // queue for PollEvents, and the 100 ms timeout lets the loop recheck quitRequested_ even when
    // no event comes.
    if (minimised_ || !focused_) {
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    // The window is resizable and may move between displays, so its size is read again for each
    // frame.
    render_->SetFrameSize(window_->DrawableSize());
    render_->SetSceneScale(sceneScale_.Scale());
    PrepareFrame(framesRun_);
    engine_->Frame();
    const double work = Present(start);
    if (!menuShown_) MarkStartupFrame();
    pacer.Wait();
    const auto now = std::chrono::steady_clock::now();
    // Two durations go in: the work of this frame, and the whole interval since the previous one,
    // which includes the pacer's sleep or the wait for vsync.
    sceneScale_.AddFrame(work, std::chrono::duration<double>(now - last).count());
    last = now;
    ++framesRun_;
  }
}

// Runs before framesRun_ is incremented, hence the + 1. Once a frame has had a camera, menuShown_
// stops further calls.
void Application::MarkStartupFrame() {
  startup::Mark(fmt::format("frame {}", framesRun_ + 1));
  menuShown_ = render_->LastFrame().hasCamera;
  if (menuShown_) startup::Mark(startup::kMenuShown);
}

// With scaling on and vsync active, Finish waits for the GPU so that its drawing time is counted,
// and the clock is read before the swap. Otherwise the swap is part of the measured time.
double Application::Present(std::chrono::steady_clock::time_point start) {
  const auto since = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // A swap that waits for the display would count the wait as work.
  if (!sceneScale_.Scales() || !window_->HasVsync()) {
    window_->Swap();
    return since();
  }
  render_->Backend().Finish();
  const double work = since();
  window_->Swap();
  return work;
}

void Application::PollEvents() {
  if (!sdlEvents_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // Iterates over a copy, so a handler may add or remove handlers while it runs; the change
    // applies from the next event.
    for (SdlEventHandler* handler : std::vector<SdlEventHandler*>(handlers_))
      handler->HandleSdlEvent(event);
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
    // Holding the key sends repeats, which are ignored, so one press asks for one screenshot.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0) {
      render_->RequestScreenshot(ScreenshotFileName(Time::UtcNow()));
    }
  }
}

void Application::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(true, focused_);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetPaused(false, focused_);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // With pauseWhenUnfocused off this passes true, so focused_ never turns false and the
      // components hear of no focus change.
      SetPaused(minimised_, !options_.pauseWhenUnfocused);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPaused(minimised_, true);
      break;
    default:
      break;
  }
}

// Takes both flags, and callers pass the current value of the one that did not change. Messages go
// out only on a real change, so a repeated window event is not reported twice.
void Application::SetPaused(bool minimised, bool focused) {
  if (focused != focused_) {
    focused_ = focused;
    engine_->SendFocus(focused);
  }
  if (minimised != minimised_) {
    minimised_ = minimised;
    engine_->SendPause(minimised);
  }
}

}  // namespace bp
