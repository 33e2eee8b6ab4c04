/*
 * Carries each frame from the scene to the backend and settles screenshot requests. Render zeroes
 * the stats before its early returns, so a skipped frame reports nothing drawn. The scene goes
 * first, the UI over it, and pixels are read last. A request outlives skipped frames but is
 * cleared by the first attempt, successful or not.
 */
#include "platform/render/RenderService.h"

#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/ui/SdfTextLayouter.h"
#include "platform/ui/UiService.h"

namespace bp {

RenderService::RenderService(std::unique_ptr<Renderer> renderer, PixelSize size)
    : renderer_(std::move(renderer)), size_(size) {
  BP_ASSERT(renderer_ != nullptr, "the render service needs a backend");
  ui::UiService& ui = ui::Ui();
  if (!ui.GetTextLayouter()) ui.SetTextLayouter(std::make_shared<ui::SdfTextLayouter>());
  ui.SetWorldToScreen(MainCameraScreenPoint);
  SetFrameSize(size);
}

std::optional<Vec2> RenderService::MainCameraScreenPoint(Vec3 world, float lift) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 up = camera->Owner().GetTransform().Up();
  const Vec3 screen = camera->WorldToScreenPoint(world + up * lift);
  if (screen.z <= camera->nearClip) return std::nullopt;
  return Vec2(screen);
}

// A zero size is stored, which makes Render skip, but the UI keeps its last usable screen.
void RenderService::SetFrameSize(PixelSize size) {
  size_ = size;
  if (size.width > 0 && size.height > 0) ui::Ui().SetScreen({size.width, size.height});
}

void RenderService::DrawUi() {
  const ui::UiService& ui = ui::Ui();
  const ui::TextLayouter* layouter = ui.GetTextLayouter();
  renderer_->DrawUi(ui.DrawList(), layouter ? layouter->Atlas() : nullptr);
}

void RenderService::Render() {
  stats_ = {};
  if (size_.width <= 0 || size_.height <= 0) return;
  if (drawOnlyScreenshots_ && !screenshotPath_) return;
  if (!renderer_->DrawsFrames()) {
    if (screenshotPath_) {
      // The request is dropped here, or it would stay pending for as long as this backend is in
      // use.
      Log::Error("Screenshot '{}' not taken: the {} renderer draws nothing", *screenshotPath_,
                 renderer_->Name());
      screenshotPath_.reset();
      lastScreenshotWritten_ = false;
    }
    DrawUi();
    stats_ = renderer_->LastStats();
    return;
  }
  // A frame without a camera is still drawn. Testing for equality warns on the 30th such frame and
  // not the 31st; a frame with a camera restarts the count.
  if (builder_.Build(frame_, settings_, size_, sceneScale_)) {
    framesWithoutCamera_ = 0;
  } else if (++framesWithoutCamera_ == kFramesBeforeNoCameraWarning) {
    Log::Warning("Nothing to render: no active camera for {} frames", framesWithoutCamera_);
  }
  renderer_->Draw(frame_);
  DrawUi();
  stats_ = renderer_->LastStats();
  if (screenshotPath_) WriteScreenshot();
}

void RenderService::WriteScreenshot() {
  Image image;
  lastScreenshotWritten_ = renderer_->ReadPixels(image) && WritePng(*screenshotPath_, image);
  screenshotPath_.reset();
}

}  // namespace bp
