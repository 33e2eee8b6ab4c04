/*
 * Builds small UI scenes under the fixture's canvas, renders them through the GL backend and
 * probes single pixels of the resulting image for shapes, fills, clipping and glyph ink. Two
 * further tests read counters instead: atlas uploads from the renderer and draw calls from the
 * service's last frame. One canvas unit is one pixel and PixelAt counts from the bottom left, so
 * the probed points follow directly from the rectangles given to Img and Element.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiGlFixture.h"
#include "platform/render/Png.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace bp::test {
namespace {

const ui::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class UiPassTest : public UiGlFixture {
 protected:
  Image Draw() {
    const Image image = DrawFrame();
    // With BP_UI_TEST_PNG set, each frame goes to that same path, so run a single test to look at
    // its picture.
    if (const char* path = std::getenv("BP_UI_TEST_PNG")) WritePng(path, image);
    return image;
  }
};

TEST_F(UiPassTest, ARoundedRectangleLeavesItsCornersOpenAndFillsItsMiddle) {
  Img(*canvas, {40, 100}, {100, 100}, kRed).SetShape(ui::UiShape::RoundedRectangle, 30.0f);
  const Image image = Draw();
  // The corner arc of radius 30 is centred on (70, 130). This pixel is about 39 away from there,
  // so it must stay open.
  EXPECT_TRUE(IsBackground(PixelAt(image, 42, 102)));  // inside the box, outside the arc
  EXPECT_TRUE(IsBackground(PixelAt(image, 138, 198)));
  EXPECT_TRUE(IsRed(PixelAt(image, 90, 150)));
  EXPECT_TRUE(IsRed(PixelAt(image, 41, 150)));  // the straight edge is not rounded away
  // The arc is anti-aliased: some pixel on it is neither background nor full red.
  bool blended = false;
  // The arc crosses the corner's diagonal about 21 pixels before its centre, near x = 48.8, so ten
  // steps from 40 reach it.
  for (int i = 0; i < 10 && !blended; ++i) {
    const Color c = PixelAt(image, 40 + i, 100 + i);
    blended = c.r > 0.05f && c.r < 0.95f;
  }
  EXPECT_TRUE(blended);
}

TEST_F(UiPassTest, ARadialFillOfAQuarterCoversOneQuadrant) {
  ui::Image& timer = Img(*canvas, {40, 100}, {100, 100}, kRed);
  timer.SetFillMethod(ui::FillMethod::Radial360, 2);  // from the top, clockwise
  timer.SetFillAmount(0.25f);
  const Image image = Draw();
  // The image's centre is (90, 150) and each probe lies 25 pixels from it on both axes, well clear
  // of the edges between quadrants.
  EXPECT_TRUE(IsRed(PixelAt(image, 115, 175)));  // top right
  EXPECT_TRUE(IsBackground(PixelAt(image, 65, 175)));
  EXPECT_TRUE(IsBackground(PixelAt(image, 65, 125)));
  EXPECT_TRUE(IsBackground(PixelAt(image, 115, 125)));
}

TEST_F(UiPassTest, AMaskClipsItsChildToItsRectangle) {
  GameObject& window = Element(*canvas, {50, 50}, {80, 80});
  window.AddComponent<ui::RectMask>();
  // On screen the child spans x 20 to 160 and the window 50 to 130. The probes at 40 and 140 are
  // inside the child, so only the mask can blank them.
  Img(window, {-30, 20}, {140, 40}, kRed);  // wider than the window on both sides
  const Image image = Draw();
  EXPECT_TRUE(IsRed(PixelAt(image, 55, 90)));
  EXPECT_TRUE(IsRed(PixelAt(image, 125, 90)));
  EXPECT_TRUE(IsBackground(PixelAt(image, 40, 90)));
  EXPECT_TRUE(IsBackground(PixelAt(image, 140, 90)));
}

TEST_F(UiPassTest, TextInksThePixelsWhereTheLayoutPutItsGlyphs) {
  GameObject& label = Element(*canvas, {10, 200}, {160, 120});
  ui::Text& text = label.AddComponent<ui::Text>();
  text.SetText("HI");
  text.SetFontSize(80.0f);
  const Image image = Draw();
  // Read after Draw, so that this is the layout of the frame just drawn. Its positions are
  // relative to the label's corner, hence the 10 and 200 added below.
  const auto& glyphs = text.CurrentLayout().glyphs;
  ASSERT_EQ(glyphs.size(), 2u);
  for (const ui::GlyphQuad& glyph : glyphs) {
    int inked = 0;
    int total = 0;
    for (int y = int(glyph.position.min.y); y < int(glyph.position.max.y); ++y) {
      for (int x = int(glyph.position.min.x); x < int(glyph.position.max.x); ++x) {
        ++total;
        inked += PixelAt(image, 10 + x, 200 + y).r > 0.5f ? 1 : 0;
      }
    }
    // An eighth is a loose bound, because strokes cover only part of a glyph's box.
    EXPECT_GT(inked, total / 8);
  }
  // Nothing is drawn outside the text.
  const ui::UiRect bounds = text.CurrentLayout().bounds;
  for (int y = 0; y < kHeight; y += 3) {
    for (int x = 0; x < kWidth; x += 3) {
      // Two pixels of slack on each side leave room for soft glyph edges.
      const bool inText = x >= 10 + bounds.min.x - 2 && x <= 10 + bounds.max.x + 2 &&
                          y >= 200 + bounds.min.y - 2 && y <= 200 + bounds.max.y + 2;
      if (!inText) {
        ASSERT_TRUE(IsBackground(PixelAt(image, x, y))) << x << ", " << y;
      }
    }
  }
}

TEST_F(UiPassTest, TheAtlasIsUploadedOnlyWhenNewGlyphsChangeIt) {
  // The cast is unchecked and relies on the fixture running the GL backend.
  auto& renderer = static_cast<GlRenderer&>(service->Backend());
  ui::Text& text = Element(*canvas, {10, 10}, {160, 100}).AddComponent<ui::Text>();
  text.SetText("abc");
  Draw();
  const int first = renderer.UiAtlasUploads();
  EXPECT_GE(first, 1);
  Draw();
  // The same three letters in another order need no new glyphs, so the count must hold.
  text.SetText("cab");
  Draw();
  EXPECT_EQ(renderer.UiAtlasUploads(), first);
  text.SetText("xyz");
  Draw();
  EXPECT_GT(renderer.UiAtlasUploads(), first);
}

// Small shapes, fills, clips and text of one atlas page share a single draw call.
TEST_F(UiPassTest, AScreenOfShapesAndTextIsOneDrawCall) {
  // A frame with the canvas still empty gives the count of draws that are not the UI's.
  Draw();
  const int withoutUi = service->LastStats().drawCalls;
  GameObject& panel = Element(*canvas, {10, 10}, {160, 300});
  panel.AddComponent<ui::RectMask>();
  // Sizes matter here: a large plain quad among glyphs would get a batch, and so a draw call, of
  // its own.
  Img(panel, {0, 0}, {80, 80}, {0.2f, 0.3f, 0.9f, 1.0f}).SetShape(ui::UiShape::Circle);
  ui::Text& text = Element(panel, {10, 10}, {140, 100}).AddComponent<ui::Text>();
  text.SetText("Play <b>now</b>");
  ui::Image& bar = Img(panel, {10, 200}, {140, 20}, kRed);
  bar.SetFillMethod(ui::FillMethod::Horizontal);
  bar.SetFillAmount(0.5f);
  Draw();
  EXPECT_EQ(service->LastStats().drawCalls, withoutUi + 1);
  // The space, the bold tags and the mask's panel add no quads.
  EXPECT_EQ(service->LastStats().uiQuads, 9);  // seven glyphs, the circle and the bar
}

}  // namespace
}  // namespace bp::test
