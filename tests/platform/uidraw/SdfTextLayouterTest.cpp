/*
 * Lays out text with real fonts and checks the glyph quads, caret stops, links and bounds that
 * come back. Most tests use a fixed chain of Noto files so that results do not depend on what else
 * is installed, while the per-script lines use the layouter's default fonts. Counts are compared
 * in code points, since the text is UTF-8 and one character may take several bytes. A layouter
 * keeps its atlas between calls, so glyph texture coordinates are comparable within one layouter.
 */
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

class SdfTextLayouterTest : public ::testing::Test {
 protected:
  // Passes the loader function, not fonts. Font ids follow its order: 0 is Noto Sans and 1 is the
  // CJK face.
  SdfTextLayouter layouter{LoadNotoFonts};
};

// U+10FFFD is in no font: whatever the layouter draws for it is the missing-glyph box.
Vec4 MissingGlyphUv(SdfTextLayouter& layouter) {
  return layouter.Layout(Request("\U0010FFFD")).glyphs.at(0).uv;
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
  const TextLayoutResult layout = system.Layout(Request(text));
  std::size_t inked = 0;
  // Comparing bytes is enough here, because no byte of a multi-byte UTF-8 character equals a
  // space.
  for (const char c : text) inked += c == ' ' ? 1 : 0;
  // Spaces produce no glyph. "Привет, мир" has 11 code points and one space, so 10 glyphs are
  // expected.
  inked = CodePointCount(text) - inked;
  ASSERT_EQ(layout.glyphs.size(), inked);
  // Must come from the same layouter, since the box's coordinates are a place in that layouter's
  // atlas.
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
  const TextLayoutResult rich = layouter.Layout(Request(markup));
  const TextLayoutResult plain = layouter.Layout(Request(markup, 2000.0f, false));
  // The tags and the space draw nothing, which leaves H, i, y, o and u.
  EXPECT_EQ(rich.glyphs.size(), 5u);
  EXPECT_EQ(rich.links, std::vector<std::string>{"x"});
  // Every visible character of the markup is drawn, none is a link.
  EXPECT_EQ(plain.glyphs.size(), CodePointCount(markup) - 1);
  EXPECT_TRUE(plain.links.empty());
  // There is a caret before each code point and one after the last. The markup has 28 code points,
  // so 29 carets and, without its single space, 27 glyphs.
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
  const TextLayoutResult layout = layouter.Layout(Request("A"));
  ASSERT_EQ(layout.glyphs.size(), 1u);
  const GlyphQuad& glyph = layout.glyphs[0];
  ASSERT_NE(layouter.Atlas(), nullptr);
  EXPECT_LT(glyph.atlasPage, static_cast<std::uint32_t>(layouter.Atlas()->PageCount()));
  // Atlas rows run top down, so the quad's bottom samples the larger v.
  EXPECT_GT(glyph.uv.y, glyph.uv.w);
  EXPECT_LT(glyph.uv.x, glyph.uv.z);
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
