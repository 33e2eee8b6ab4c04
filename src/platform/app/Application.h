#pragma once
// Owns the engine and runs it. Windowed: an SDL window with a GL context, frames paced by
// vsync (or by sleeping to the display's rate), paused while minimised or unfocused (the
// components hear OnApplicationPause / OnApplicationFocus), F12 saves a screenshot.
// Headless (asked for, or no display): the frame time advances by a fixed step through a
// manual clock as fast as the machine goes, with the null renderer, or an offscreen GL
// context when a screenshot is wanted. Either way SDL's quit (the window closing, Ctrl-C)
// ends the run, and components hear OnApplicationQuit.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/app/SdlEventHandler.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderService.h"
#include "platform/render/SceneScale.h"

union SDL_Event;

namespace bp {

class OffscreenContext;
class Window;

class Application {
 public:
  explicit Application(AppOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Engine& GetEngine() { return *engine_; }
  RenderService& Rendering() { return *render_; }
  bool IsHeadless() const { return window_ == nullptr; }
  // False when the run cannot start (a window was wanted and cannot be had, or frames of
  // the asked size cannot be drawn).
  bool CanRun() const { return canRun_; }

  // Handlers are not owned and must outlive the run, or be removed first.
  void AddEventHandler(SdlEventHandler& handler) { handlers_.push_back(&handler); }
  void RemoveEventHandler(SdlEventHandler& handler) { std::erase(handlers_, &handler); }
  // Ends the run after the current frame.
  void RequestQuit() { quitRequested_ = true; }

  // Runs until quit or the asked number of frames; the process exit code (non-zero when
  // the run could not start or a requested screenshot was not written).
  int Run();
  // Frames run so far: fewer than asked when the run was ended early (Ctrl-C, SIGTERM).
  int FramesRun() const { return framesRun_; }

 private:
  void StartWindowed();
  void StartSceneScale(bool softwareRenderer);
  void StartHeadless();
  std::unique_ptr<Renderer> OffscreenRenderer();
  void PollEvents();
  void HandleWindowEvent(const SDL_Event& event);
  void SetPaused(bool minimised, bool focused);
  void RunWindowed();
  // Shows the drawn frame; what drawing and showing it cost, in seconds since `start`.
  double Present(std::chrono::steady_clock::time_point start);
  // Times the frames of start-up, until the first that shows a scene.
  void MarkStartupFrame();
  void RunHeadless();
  // The frame's screenshot, if one is due, and whether the UI builds its draw list.
  void PrepareFrame(int frameIndex);
  // Asks for the screenshot due at this frame (counted from 1), if one is.
  bool RequestScreenshotOf(int frame);
  int FramesToRun() const;
  int ExitCode() const;

  AppOptions options_;
  bool sdlEvents_ = false;
  std::unique_ptr<Window> window_;
  SceneScaleController sceneScale_{false, 60};
  std::unique_ptr<OffscreenContext> offscreen_;
  std::unique_ptr<Engine> engine_;
  RenderService* render_ = nullptr;
  std::vector<SdlEventHandler*> handlers_;
  bool canRun_ = true;
  int framesRun_ = 0;
  bool quitRequested_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  bool menuShown_ = false;
};

}  // namespace bp
