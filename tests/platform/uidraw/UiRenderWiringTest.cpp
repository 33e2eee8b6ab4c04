/*
 * Checks what adding the render service does to the UI service: it passes on the screen size and
 * supplies a text layouter if none is set. The service is added inside each test rather than in
 * the fixture's setup, so a test can prepare the UI first. A null renderer stands behind it, so no
 * GPU is needed.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SdfTextLayouter.h"
#include "platform/ui/UiService.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class UiRenderWiringTest : public EngineFixture {
 protected:
  RenderService& AddRendering(PixelSize size = {540, 1170}) {
    return engine.AddService<RenderService>(std::make_unique<NullRenderer>(), size);
  }
  // Each call makes its own canvas, so calling it twice also covers quads gathered from several
  // canvases.
  void AddImages(int count) {
    GameObject& canvas = Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    for (int i = 0; i < count; ++i) {
      scene->CreateObject("Image", &canvas.GetTransform()).AddComponent<ui::Image>();
    }
  }
};

TEST_F(UiRenderWiringTest, TheRenderServiceGivesTheUiItsScreenAndTheSystemFonts) {
  RenderService& rendering = AddRendering();
  EXPECT_EQ(ui::Ui().Screen().width, 540);
  EXPECT_EQ(ui::Ui().Screen().height, 1170);
  EXPECT_NE(dynamic_cast<ui::SdfTextLayouter*>(ui::Ui().GetTextLayouter()), nullptr);
  rendering.SetFrameSize({1080, 2340});
  EXPECT_EQ(ui::Ui().Screen().width, 1080);
  // A minimised window keeps the last real screen.
  rendering.SetFrameSize({0, 0});
  EXPECT_EQ(ui::Ui().Screen().height, 2340);
}

TEST_F(UiRenderWiringTest, ALayouterSetBeforeTheRenderServiceIsKept) {
  auto own = std::make_shared<ui::SdfTextLayouter>();
  ui::Ui().SetTextLayouter(own);
  AddRendering();
  // Same pointer, so the render service did not replace it with its own.
  EXPECT_EQ(ui::Ui().GetTextLayouter(), own.get());
}

// The null backend is handed the same list the GL one would draw, in the same frame.
TEST_F(UiRenderWiringTest, TheNullRendererCountsTheFramesUiQuads) {
  RenderService& rendering = AddRendering();
  AddImages(3);
  Step();
  EXPECT_EQ(rendering.LastStats().uiQuads, 3);
  AddImages(2);
  Step();
  // The count belongs to one frame: 3 old images and 2 new ones give 5, not a running total of 8.
  EXPECT_EQ(rendering.LastStats().uiQuads, 5);
}

}  // namespace
}  // namespace bp::test
