#include "platform/ui/SdfTextLayouter.h"

#include <gtest/gtest.h>

#include <string>

#include "TestFontLoader.h"
#include "platform/engine/Log.h"
#include "platform/ui/Utf8Edit.h"

namespace bp::ui::test {
namespace {

// The default block is wide enough to keep these short lines unwrapped at size 48. The font number
// is left at its default, which selects the first chain.
TextLayoutRequest Request(std::string_view text, float width = 2000.0f, bool rich = true) {
  TextLayoutRequest request;
  request.text = text;
  request.fontSize = 48.0f;
  request.blockSize = {width, 400.0f};
  request.richText = rich;
  return request;
}

// A layout as a Text draws it: laid out, then inked.
TextLayoutResult Drawn(TextLayouter& layouter, const TextLayoutRequest& request) {
  TextLayoutResult layout = layouter.Layout(request);
  layouter.Ink(layout);
  return layout;
}

class SdfTextLayouterTest : public ::testing::Test {
 protected:
  // Passes the loader function, not fonts. Font ids follow its order: 0 is Noto Sans and 1 is the
  // CJK face.
  SdfTextLayouter layouter{LoadNotoFonts};
};

// U+10FFFD is in no font: whatever the layouter draws for it is the missing-glyph box.
Vec4 MissingGlyphUv(SdfTextLayouter& layouter) {
  return Drawn(layouter, Request("\U0010FFFD")).glyphs.at(0).uv;
}

struct ScriptLine {
  const char* script;
  const char* text;
};

class SystemFontLines : public ::testing::TestWithParam<ScriptLine> {};

// The shipped chain: each script's line is drawn from a font that has it, never as boxes.
TEST_P(SystemFontLines, GetRealGlyphsFromTheFallbackFonts) {
  SdfTextLayouter system;
  const std::string text = GetParam().text;
  const TextLayoutResult layout = Drawn(system, Request(text));
  std::size_t inked = 0;
  for (const char c : text) inked += c == ' ' ? 1 : 0;
  inked = CodePointCount(text) - inked;
  ASSERT_EQ(layout.glyphs.size(), inked);
  const Vec4 missing = MissingGlyphUv(system);
  for (const GlyphQuad& glyph : layout.glyphs) EXPECT_NE(glyph.uv, missing);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SystemFontLines,
                         ::testing::Values(ScriptLine{"Cyrillic", "Привет, мир"},
                                           ScriptLine{"Japanese", "日本語のテキスト"},
                                           ScriptLine{"Chinese", "中文文本"},
                                           ScriptLine{"Korean", "한국어 텍스트"}),
                         [](const auto& info) { return std::string(info.param.script); });

TEST_F(SdfTextLayouterTest, PlainTextKeepsTagsLiteral) {
  const std::string markup = "<b>Hi</b> <link=x>you</link>";
  const TextLayoutResult rich = Drawn(layouter, Request(markup));
  const TextLayoutResult plain = Drawn(layouter, Request(markup, 2000.0f, false));
  EXPECT_EQ(rich.glyphs.size(), 5u);
  EXPECT_EQ(rich.links, std::vector<std::string>{"x"});
  // Every visible character of the markup is drawn, none is a link.
  EXPECT_EQ(plain.glyphs.size(), CodePointCount(markup) - 1);
  EXPECT_TRUE(plain.links.empty());
  EXPECT_EQ(plain.carets.size(), CodePointCount(markup) + 1);
  // Bold lives in the edge value: the tag makes it, the literal text does not.
  EXPECT_LT(rich.glyphs[0].edge, plain.glyphs[0].edge);
}

// The trailing space in the first text has no glyph but must still move the caret, or typing a
// space would seem to do nothing. The second text crosses from one font of the chain to the other
// within a line.
TEST_F(SdfTextLayouterTest, CaretsAdvanceAlongEachLineAndPastTypedSpaces) {
  for (const std::string text : {"Hello, world ", "日本語とEnglish"}) {
    const TextLayoutResult layout = layouter.Layout(Request(text, 2000.0f, false));
    ASSERT_EQ(layout.carets.size(), CodePointCount(text) + 1) << text;
    for (std::size_t i = 1; i < layout.carets.size(); ++i) {
      EXPECT_GT(layout.carets[i].bottom.x, layout.carets[i - 1].bottom.x) << text << " at " << i;
      EXPECT_EQ(layout.carets[i].bottom.y, layout.carets[0].bottom.y);
    }
    EXPECT_GT(layout.carets[0].height, 48.0f);
  }
}

TEST_F(SdfTextLayouterTest, AWrappedLineStartsItsCaretsAtTheLeftOneLineDown) {
  // The width of 150 is too narrow for both words at size 48, which forces a break at the space.
  const TextLayoutResult layout = layouter.Layout(Request("one two", 150.0f));
  ASSERT_EQ(layout.carets.size(), 8u);
  const CaretStop& wrapped = layout.carets[4];  // before "two"
  EXPECT_NEAR(wrapped.bottom.x, layout.carets[0].bottom.x, 1e-3f);
  // Y grows upwards, so the next line has the smaller value.
  EXPECT_LT(wrapped.bottom.y, layout.carets[3].bottom.y);
  EXPECT_GT(layout.carets[7].bottom.x, wrapped.bottom.x);
}

TEST_F(SdfTextLayouterTest, GlyphsSampleTheSharedAtlasRightSideUp) {
  const TextLayoutResult layout = Drawn(layouter, Request("A"));
  ASSERT_EQ(layout.glyphs.size(), 1u);
  const GlyphQuad& glyph = layout.glyphs[0];
  ASSERT_NE(layouter.Atlas(), nullptr);
  EXPECT_LT(glyph.atlasPage, static_cast<std::uint32_t>(layouter.Atlas()->PageCount()));
  // Atlas rows run top down, so the quad's bottom samples the larger v.
  EXPECT_GT(glyph.uv.y, glyph.uv.w);
  EXPECT_LT(glyph.uv.x, glyph.uv.z);
}

bool SameRect(const UiRect& a, const UiRect& b) {
  return a.min == b.min && a.max == b.max;
}

// A headless run only measures: no glyph may be rendered for that, and nothing measured may
// depend on whether the glyphs were rendered yet.
TEST_F(SdfTextLayouterTest, AMeasuredTextRendersNoGlyphAndMeasuresLikeADrawnOne) {
  const TextLayoutRequest request =
      Request("<b>Round 3</b>: Игрок 勝利! <u>Tap</u> <link=help>to play</link>", 500.0f);
  const text::AtlasPage& page = layouter.Fonts().Atlas().Page(0);
  const std::uint64_t empty = page.version;
  TextLayoutResult measured = layouter.Layout(request);
  EXPECT_TRUE(measured.glyphs.empty());
  EXPECT_EQ(page.version, empty) << "a glyph was rendered to measure a text";

  const TextLayoutResult drawn = Drawn(layouter, request);  // renders every glyph
  ASSERT_GT(page.version, empty);
  EXPECT_TRUE(SameRect(measured.bounds, drawn.bounds));
  ASSERT_EQ(measured.carets.size(), drawn.carets.size());
  for (std::size_t i = 0; i < drawn.carets.size(); ++i) {
    EXPECT_EQ(measured.carets[i].bottom, drawn.carets[i].bottom) << "caret " << i;
    EXPECT_EQ(measured.carets[i].height, drawn.carets[i].height) << "caret " << i;
  }
  ASSERT_EQ(measured.linkAreas.size(), drawn.linkAreas.size());
  for (std::size_t i = 0; i < drawn.linkAreas.size(); ++i)
    EXPECT_TRUE(SameRect(measured.linkAreas[i].area, drawn.linkAreas[i].area)) << "link " << i;

  // Drawn later, the measured text shows exactly what a text laid out after rendering does.
  layouter.Ink(measured);
  ASSERT_EQ(measured.glyphs.size(), drawn.glyphs.size());
  for (std::size_t i = 0; i < drawn.glyphs.size(); ++i) {
    EXPECT_TRUE(SameRect(measured.glyphs[i].position, drawn.glyphs[i].position)) << "glyph " << i;
    EXPECT_EQ(measured.glyphs[i].uv, drawn.glyphs[i].uv) << "glyph " << i;
    EXPECT_EQ(measured.glyphs[i].edge, drawn.glyphs[i].edge) << "glyph " << i;
  }
}

TEST_F(SdfTextLayouterTest, FontNumbersNameChainsAndAnUnknownOneFallsBackOnce) {
  ScopedLogCapture log;
  // Chain 0 is the one the loader made, so the first added chain gets number 1. It tries the CJK
  // face before Noto Sans.
  const int japaneseFirst = layouter.AddFontChain({1, 0});
  EXPECT_EQ(japaneseFirst, 1);
  TextLayoutRequest request = Request("A");
  request.font = japaneseFirst;
  const float japaneseWidth = layouter.Layout(request).bounds.Width();
  const float latinWidth = layouter.Layout(Request("A")).bounds.Width();
  EXPECT_NE(japaneseWidth, latinWidth);  // the CJK face draws its own Latin letters
  request.font = 7;
  EXPECT_FLOAT_EQ(layouter.Layout(request).bounds.Width(), latinWidth);
  // The second layout with the same unknown number must not log again, or a label laid out
  // repeatedly would flood the log.
  layouter.Layout(request);
  EXPECT_EQ(log->Count(LogLevel::Warning, "font 7 is no font chain"), 1);
}

}  // namespace
}  // namespace bp::ui::test
