#pragma once
// An engine whose render service draws with the GL backend into an offscreen EGL
// context; the test skips, saying why, where no context can be had.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderService.h"
#include "support/EngineFixture.h"

namespace bp::test {

// A base of its own, so that the context outlives the engine and its GL objects.
struct OffscreenContextHolder {
  OffscreenContextHolder() : context(OffscreenContext::Create(GlApi::Desktop, contextError)) {}
  std::string contextError;
  std::unique_ptr<OffscreenContext> context;
};

class GlFixture : public OffscreenContextHolder, public EngineFixture {
 protected:
  void SetUp() override {
    if (!context) GTEST_SKIP() << contextError;
    std::string error;
    auto renderer = GlRenderer::Create(rendererOptions, error);
    ASSERT_NE(renderer, nullptr) << error;
    service = &engine.AddService<RenderService>(std::move(renderer), PixelSize{kWidth, kHeight});
  }

  // Draws one frame and reads it back.
  Image DrawFrame() {
    Step();
    Image image;
    EXPECT_TRUE(service->Backend().ReadPixels(image));
    return image;
  }

  // A derived fixture may change them before SetUp.
  GlRendererOptions rendererOptions{.offscreen = true, .samples = 4};
  static constexpr int kWidth = 180;
  static constexpr int kHeight = 390;
  RenderService* service = nullptr;
};

}  // namespace bp::test
