#pragma once
// Rendering as an engine service: each frame it gathers the scene into a RenderFrame and
// hands it to the backend, then the UI's draw list over it, then writes a requested
// screenshot. Frames of zero width or height (a minimised window) are skipped.
//
// The UI needs no wiring of its own: the service puts the UI service ahead of itself in
// the frame (so the draw list is built before it draws), gives it the frame size as its
// screen, and a text layouter over the system fonts when it has none.

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/Renderer.h"

namespace bp {

class RenderService final : public EngineService {
 public:
  explicit RenderService(std::unique_ptr<Renderer> renderer, PixelSize size = {});

  Renderer& Backend() { return *renderer_; }
  // The drawable size in pixels; the app sets it when the window changes.
  void SetFrameSize(PixelSize size);
  PixelSize FrameSize() const { return size_; }
  RenderSettings& Settings() { return settings_; }
  // The 3D scene's share of the frame's width and height, from 0.5 to 1 (see SceneScale.h).
  void SetSceneScale(float scale) { sceneScale_ = scale; }

  // Writes the next drawn frame to a PNG at `path`.
  void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
  bool ScreenshotPending() const { return screenshotPath_.has_value(); }
  // Whether the last requested screenshot was written.
  bool LastScreenshotWritten() const { return lastScreenshotWritten_; }
  // Draws only frames with a screenshot pending: a headless run that saves a few frames
  // need not pay for drawing the others.
  void SetDrawOnlyScreenshots(bool only) { drawOnlyScreenshots_ = only; }

  // Of the last frame; all zero when it was skipped.
  const RenderStats& LastStats() const { return stats_; }
  const RenderFrame& LastFrame() const { return frame_; }

  void Render() override;

  // Where the main camera sees `world` lifted `lift` metres along its up, in pixels; none
  // without a camera or behind it.
  static std::optional<Vec2> MainCameraScreenPoint(Vec3 world, float lift);

 private:
  void WriteScreenshot();
  void DrawUi();

  std::unique_ptr<Renderer> renderer_;
  PixelSize size_;
  RenderSettings settings_;
  FrameBuilder builder_;
  RenderFrame frame_;
  RenderStats stats_;
  float sceneScale_ = 1.0f;
  std::optional<std::string> screenshotPath_;
  bool lastScreenshotWritten_ = false;
  // A scene loading behind a start-up scene has no camera for a frame or two: only a
  // lasting absence is worth a warning, once per stretch.
  static constexpr int kFramesBeforeNoCameraWarning = 30;
  int framesWithoutCamera_ = 0;
  bool drawOnlyScreenshots_ = false;
};

}  // namespace bp
