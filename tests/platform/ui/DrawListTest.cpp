/*
 * Checks the quads that the UI produces: their order, which elements are left out, and what each
 * quad carries. The tests build canvases and elements through the fixture. They then either call
 * BuildDrawList directly or run frames with Step and read the finished DrawList. Images are told
 * apart by colour, while texts get a simple layouter whose cells and call count can be predicted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MonospaceLayouter.h"
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace bp::ui::test {
namespace {

class DrawListTest : public UiFixture {
 protected:
  // The red channel names each image, so the order can be read back.
  GameObject& Tagged(GameObject& parent, int tag) {
    return MakeImage(parent, "Image" + std::to_string(tag), {0, 0}, {100, 100},
                     {tag / 10.0f, 0.0f, 0.0f, 1.0f});
  }
  std::vector<int> DrawnTags() {
    std::vector<int> tags;
    for (const UiQuad& quad : Ui().BuildDrawList().quads) {
      // Rounds before the cast, because tenths are not exact in binary and a product just under 7
      // would be cut to 6.
      tags.push_back(static_cast<int>(std::lround(quad.color.r * 10.0f)));
    }
    return tags;
  }
};

// The lower sort order draws first, whatever order the canvases were made in. Within a canvas a
// parent comes before its children and siblings follow their index: 5, then its children 7 and 6,
// then 8.
TEST_F(DrawListTest, CanvasesDrawBySortOrderAndTreesParentsFirst) {
  GameObject& top = MakeCanvas("Top", 2);
  GameObject& bottom = MakeCanvas("Bottom", -1);
  GameObject& panel = Tagged(top, 5);
  Tagged(panel, 6);
  // Index 0 moves this image ahead of 6, although it was made later.
  Tagged(panel, 7).GetTransform().SetSiblingIndex(0);
  Tagged(top, 8);
  Tagged(bottom, 1);
  Tagged(bottom, 2);
  EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 2, 5, 7, 6, 8}));

  bottom.GetComponent<Canvas>()->SetSortOrder(3);
  EXPECT_EQ(DrawnTags(), (std::vector<int>{5, 7, 6, 8, 1, 2}));
}

// Tags 1 to 7 are hidden by being inactive, disabled, transparent, of zero width, in a transparent
// group or filled to 0. Tag 8 shows that the canvas itself does draw.
TEST_F(DrawListTest, HiddenThingsAreNotDrawn) {
  GameObject& canvas = MakeCanvas();
  Tagged(canvas, 1).SetActive(false);
  Tagged(canvas, 2).GetComponent<Image>()->SetEnabled(false);
  Tagged(canvas, 3).GetComponent<Image>()->SetAlpha(0.0f);
  Tagged(canvas, 4).GetComponent<RectTransform>()->SetSizeDelta({0.0f, 100.0f});
  GameObject& faded = Tagged(canvas, 5);
  faded.AddComponent<CanvasGroup>().SetAlpha(0.0f);
  // This image is opaque itself, but the group on its parent multiplies its alpha by 0.
  Tagged(faded, 6);
  GameObject& timer = Tagged(canvas, 7);
  timer.GetComponent<Image>()->SetFillMethod(FillMethod::Radial360);
  timer.GetComponent<Image>()->SetFillAmount(0.0f);
  Tagged(canvas, 8);
  EXPECT_EQ(DrawnTags(), (std::vector<int>{8}));
}

TEST_F(DrawListTest, QuadsCarryGroupAlphaShapeFillAndClip) {
  Ui().SetScreen({540, 1170});  // 0.48 pixels per unit
  GameObject& canvas = MakeCanvas();
  GameObject& outer = MakeElement(canvas, "Outer", {100, 100}, {500, 500});
  outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  outer.AddComponent<RectMask>();
  GameObject& inner = MakeElement(outer, "Inner", {0, 0}, {500, 500});
  inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  // The badge spans x from 500 to 700 on the canvas, while the mask ends at 600. Its corners must
  // stay whole, with the cut carried in the quad's clip rectangle instead.
  Image& badge = *MakeImage(inner, "Badge", {400, 0}, {200, 100}).GetComponent<Image>();
  badge.SetColor({1.0f, 1.0f, 1.0f, 0.8f});
  badge.SetShape(UiShape::RoundedRectangle, 80.0f);
  badge.SetSprite(42, {0.5f, 0.0f, 1.0f, 0.5f});
  badge.SetFillMethod(FillMethod::Horizontal, 1);
  // An amount above 1 must reach the quad as 1.
  badge.SetFillAmount(1.5f);

  const auto& quads = Ui().BuildDrawList().quads;
  ASSERT_EQ(quads.size(), 1u);
  const UiQuad& quad = quads[0];
  // Nested groups multiply: 0.5 * 0.5 = 0.25, and the badge's own 0.8 brings it to 0.2.
  EXPECT_FLOAT_EQ(quad.color.a, 0.8f * 0.25f);
  EXPECT_EQ(quad.texture, (UiTexture{UiTextureKind::Sprite, 42}));
  EXPECT_EQ(quad.uv, Vec4(0.5f, 0.0f, 1.0f, 0.5f));
  EXPECT_EQ(quad.shape, UiShape::RoundedRectangle);
  EXPECT_EQ(quad.radius, 50.0f);  // half the short side
  EXPECT_EQ(quad.localSize, Vec2(200.0f, 100.0f));
  EXPECT_EQ(quad.fill.amount, 1.0f);
  EXPECT_EQ(quad.fill.origin, 1);
  EXPECT_NEAR(quad.corners[0].x, 500.0f * 0.48f, 1e-3f);
  EXPECT_NEAR(quad.corners[2].y, 200.0f * 0.48f, 1e-3f);
  // Clipped to the masking parent, in screen pixels.
  EXPECT_NEAR(quad.clip.min.x, 100.0f * 0.48f, 1e-3f);
  // The mask starts at 100 and is 500 wide, so its right edge is 600, scaled to 288 pixels.
  EXPECT_NEAR(quad.clip.max.x, 600.0f * 0.48f, 1e-3f);
}

TEST_F(DrawListTest, TextsDrawTheirGlyphsAndKeepTheirLayout) {
  auto layouter = std::make_shared<MonospaceLayouter>();
  Ui().SetTextLayouter(layouter);
  GameObject& canvas = MakeCanvas();
  GameObject& label = MakeElement(canvas, "Label", {100, 100}, {400, 200});
  Text& text = label.AddComponent<Text>();
  text.SetText("Hi [you]");
  text.SetFontSize(50.0f);
  text.SetColor({1.0f, 0.0f, 0.0f, 1.0f});

  Step(3);
  const auto& quads = Ui().DrawList().quads;
  ASSERT_EQ(quads.size(), 7u);  // the space draws nothing
  EXPECT_EQ(quads[0].texture.kind, UiTextureKind::GlyphAtlas);
  EXPECT_EQ(quads[0].color, Vec4(1.0f, 0.0f, 0.0f, 1.0f));
  // The first cell sits in the block's top-left corner.
  EXPECT_NEAR(quads[0].corners[3].x, 100.0f, 1e-3f);
  // The label starts at 100 and is 200 high, and y grows upwards, so its top is 300.
  EXPECT_NEAR(quads[0].corners[3].y, 300.0f, 1e-3f);
  // Three frames of unchanged text cost one layout; the new font size further down causes the
  // second.
  EXPECT_EQ(layouter->calls, 1);

  std::string link;
  // Cells are 50 wide at this font size, so the point lies 10 into the fifth cell, the "y" inside
  // the brackets. The point at x = 110 falls on "H", which is in no link, hence -1.
  EXPECT_EQ(text.LinkAt({100 + 4 * 50 + 10, 280}, &link), 0);
  EXPECT_EQ(link, "link0");
  EXPECT_EQ(text.LinkAt({110, 280}), -1);
  text.SetFontSize(25.0f);
  Step();
  EXPECT_EQ(layouter->calls, 2);
}

TEST_F(DrawListTest, AnOutlinedTextDrawsItsRimUnderEachGlyph) {
  Ui().SetTextLayouter(std::make_shared<MonospaceLayouter>());
  GameObject& canvas = MakeCanvas();
  auto& group = canvas.AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  Text& text = MakeElement(canvas, "Label", {100, 100}, {400, 200}).AddComponent<Text>();
  text.SetText("Hi");
  text.SetColor({1.0f, 0.8f, 0.0f, 1.0f});
  const Color rim{0.1f, 0.1f, 0.2f, 1.0f};
  text.SetOutline(rim, 0.25f);

  Step();
  const auto& quads = Ui().DrawList().quads;
  ASSERT_EQ(quads.size(), 4u);
  // Both rims come before both glyphs, so a rim cannot cover a neighbouring letter. Quads 0 and 1
  // therefore pair with 2 and 3.
  for (int i = 0; i < 2; ++i) {
    const UiQuad& under = quads[i];
    const UiQuad& glyph = quads[i + 2];
    EXPECT_EQ(under.corners, glyph.corners);
    EXPECT_EQ(under.uv, glyph.uv);
    // The rim keeps its own colour and fades with the group.
    EXPECT_EQ(under.color, Vec4(0.1f, 0.1f, 0.2f, 0.5f));
    EXPECT_EQ(glyph.color, Vec4(1.0f, 0.8f, 0.0f, 0.5f));
    // The rim reuses the glyph's corners and uv; the lower edge is what makes its shape reach
    // further out.
    EXPECT_NEAR(under.edge, glyph.edge - 0.25f, 1e-6f);
  }

  // A rim deeper than the field records stops short of filling the whole cell.
  text.SetOutline(rim, 3.0f);
  Step();
  EXPECT_GT(Ui().DrawList().quads[0].edge, 0.0f);
  // A width of 0 removes the rim quads, leaving one quad for each of the two letters.
  text.SetOutline(rim, 0.0f);
  Step();
  EXPECT_EQ(Ui().DrawList().quads.size(), 2u);
}

TEST_F(DrawListTest, ATextWithoutALayouterSaysSoOnce) {
  GameObject& canvas = MakeCanvas();
  MakeElement(canvas, "Label", {0, 0}, {400, 200}).AddComponent<Text>().SetText("Hello");
  // Each of the three frames finds no layouter, yet the warning must not be repeated.
  Step(3);
  EXPECT_TRUE(Ui().DrawList().quads.empty());
  EXPECT_EQ(log->Count(LogLevel::Warning, "no text layouter"), 1);
}

// Keeps counts instead of the list's address, so nothing relies on the list outliving the call.
class RecordingSink final : public UiDrawSink {
 public:
  void Draw(const UiDrawList& list) override { sizes.push_back(list.quads.size()); }
  std::vector<std::size_t> sizes;
};

TEST_F(DrawListTest, TheRenderPhaseHandsTheListToTheSink) {
  RecordingSink sink;
  Ui().SetDrawSink(&sink);
  GameObject& canvas = MakeCanvas();
  Tagged(canvas, 1);
  Step();
  // The sink gets the whole list each frame, not just what was added, so the second count is 2.
  Tagged(canvas, 2);
  Step();
  // The sink is a local that dies before the fixture does, so it is detached to keep a later frame
  // from drawing into it.
  Ui().SetDrawSink(nullptr);
  EXPECT_EQ(sink.sizes, (std::vector<std::size_t>{1, 2}));
}

}  // namespace
}  // namespace bp::ui::test
