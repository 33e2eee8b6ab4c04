#pragma once
// An engine drawing with the GL backend into an offscreen context, for benchmarks and
// their screenshots. The context is made first, so that it outlives the engine's GL objects.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderService.h"

namespace bp::bench {

struct OffscreenRun {
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Engine> engine;
  RenderService* service = nullptr;

  bool Start(PixelSize size, int samples, std::string& error) {
    context = OffscreenContext::Create(GlApi::Desktop, error);
    if (!context) return false;
    auto renderer = GlRenderer::Create({.offscreen = true, .samples = samples}, error);
    if (!renderer) return false;
    engine = std::make_unique<Engine>(EngineConfig{std::make_shared<ManualClock>(), 7});
    service = &engine->AddService<RenderService>(std::move(renderer), size);
    return true;
  }
  ~OffscreenRun() { engine.reset(); }

  // Draws one frame of `seconds` into a PNG at `path`; the process exit code.
  int Screenshot(const std::string& path, double seconds) {
    service->RequestScreenshot(path);
    engine->Step(seconds);
    return service->LastScreenshotWritten() ? 0 : 1;
  }
};

// Prints why a run could not start; the process exit code.
inline int StartFailed(const std::string& error) {
  std::fprintf(stderr, "%s\n", error.c_str());
  return 1;
}

}  // namespace bp::bench
