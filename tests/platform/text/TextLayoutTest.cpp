/*
 * Checks the layout of marked-up text in a block: line breaks, alignment, spacing, automatic size,
 * links and the quads to draw. LayoutText turns markup and a TextBlock into lines, pieces, link
 * areas and bounds, and InkQuads turns the pieces into textured quads. Most expected numbers
 * follow from the NotoSans line height and the text size, 48 px unless a test says otherwise. Y
 * grows upwards, so the first line has the highest baseline.
 */
#include "platform/text/TextLayout.h"

#include "TestFonts.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace bp::text {
namespace {

class TextLayoutTest : public test::NotoFontsTest {
 protected:
  // Names the fonts in an explicit chain, Latin first. Tests that are not about wrapping pass a
  // width of 0.
  TextBlock Block(float width, float size = 48.0f) const {
    TextBlock block;
    block.width = width;
    block.style.size = size;
    block.fonts = {latinFont, cjkFont};
    return block;
  }

  // The text of every line, rebuilt from the line ranges.
  static std::vector<std::string> LineTexts(const TextLayout& layout, std::string_view plain) {
    // Line ranges count characters, not bytes, and leave out the end index, so the text is decoded
    // first. `plain` must be the text without its tags, or the indices shift. The space at a wrap
    // belongs to neither line: "The quick brown" is 0 to 15 and the next line begins at 16.
    const std::u32string characters = DecodeUtf8(plain);
    std::vector<std::string> texts;
    for (const TextLine& line : layout.lines) {
      std::string text;
      for (int i = line.begin; i < line.end; ++i) AppendUtf8(text, characters[i]);
      texts.push_back(text);
    }
    return texts;
  }

  static Vec2 Centre(const Rect& rect) {
    return {(rect.left + rect.right) / 2.0f, (rect.bottom + rect.top) / 2.0f};
  }

  static float Width(const Rect& rect) { return rect.right - rect.left; }

  std::vector<TextQuad> Quads(std::string_view markup, const TextBlock& block) {
    return InkQuads(fonts, LayoutText(fonts, markup, block).pieces);
  }
};

constexpr std::string_view kPangram = "The quick brown fox jumps over the lazy dog";

TEST_F(TextLayoutTest, WrapsAKnownStringAtWordsWithNotoSans) {
  const TextLayout layout = LayoutText(fonts, kPangram, Block(400.0f));
  // Three lines of 1.362 * 48 = 65.376 px make the bounds 196.128 px high.
  EXPECT_EQ(LineTexts(layout, kPangram),
            (std::vector<std::string>{"The quick brown", "fox jumps over", "the lazy dog"}));
  for (const TextLine& line : layout.lines) EXPECT_LE(line.box.right, 400.0f);
  // Baselines one NotoSans line height (1.362 em) apart.
  EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, 1.362f * 48.0f, 0.01f);
  EXPECT_NEAR(layout.bounds.top - layout.bounds.bottom, 3 * 1.362f * 48.0f, 0.01f);
}

TEST_F(TextLayoutTest, WithoutWrappingOnlyLineBreaksBreak) {
  TextBlock block = Block(100.0f);
  block.wrap = false;
  const std::string text = "one long line\nsecond";
  const TextLayout layout = LayoutText(fonts, text, block);
  EXPECT_EQ(LineTexts(layout, text), (std::vector<std::string>{"one long line", "second"}));
  // The text must really run past the block's 100 px. Otherwise it would have fitted, and the test
  // would say nothing about wrapping.
  EXPECT_GT(layout.bounds.right, 100.0f);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsCutInside) {
  const std::string word = "Supercalifragilistic";
  const TextLayout layout = LayoutText(fonts, word, Block(150.0f));
  ASSERT_GT(layout.lines.size(), 1u);
  std::string joined;
  for (const auto& line : LineTexts(layout, word)) joined += line;
  // Joining the pieces must give the word back exactly: a cut loses no letter and adds no hyphen.
  EXPECT_EQ(joined, word);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.box.right, 150.0f);
}

TEST_F(TextLayoutTest, JapaneseWrapsBetweenCharactersAndKeepsPunctuationBehind) {
  const std::string text = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。";
  const TextLayout layout = LayoutText(fonts, text, Block(300.0f));
  const auto lines = LineTexts(layout, text);
  // A full-width character is 1 em, 48 px, so 300 px hold six of them. The 33 characters need five
  // full lines and one of three.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "吾輩は猫であ");
  EXPECT_EQ(lines[1], "る。名前はま");  // "。" never starts a line
  for (const auto& line : lines) EXPECT_FALSE(line.starts_with("。"));
}

TEST_F(TextLayoutTest, LineSpacingIsInHundredthsOfTheSize) {
  TextBlock block = Block(0.0f);
  // Captures the block by reference, so the second call sees the changed spacing. A setting of -42
  // at 48 px brings the baselines 0.42 * 48 = 20.16 px closer.
  const auto lineGap = [&] {
    const TextLayout layout = LayoutText(fonts, "a\nb", block);
    return layout.lines[0].baseline - layout.lines[1].baseline;
  };
  const float normal = lineGap();
  block.lineSpacing = -42.0f;
  EXPECT_NEAR(normal - lineGap(), 0.42f * 48.0f, 0.01f);
}

struct AlignCase {
  HorizontalAlign horizontal;
  VerticalAlign vertical;
  float left;  // expected bounds, with a 40 px wide line in a 500 × 300 block
  float top;
};

void PrintTo(const AlignCase& c, std::ostream* out) {
  *out << static_cast<int>(c.horizontal) << "," << static_cast<int>(c.vertical);
}

// Takes the parameter through WithParamInterface because TextLayoutTest already derives from
// ::testing::Test.
class AlignmentTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, PlacesTheTextInTheBlock) {
  const AlignCase& c = GetParam();
  TextBlock block = Block(500.0f);
  block.height = 300.0f;
  block.horizontal = c.horizontal;
  block.vertical = c.vertical;
  const TextLayout layout = LayoutText(fonts, "Hi", block);
  // The size is taken from the layout itself, so this test checks only the placing and not the
  // widths of the letters.
  const float width = Width(layout.bounds);
  const float height = layout.bounds.top - layout.bounds.bottom;
  const float room = 500.0f - width;
  const float expectedLeft = c.left < 0.0f ? room * -c.left : c.left;
  const float expectedTop = c.top < 0.0f ? 300.0f - (300.0f - height) * -c.top : c.top;
  EXPECT_NEAR(layout.bounds.left, expectedLeft, 0.01f);
  EXPECT_NEAR(layout.bounds.top, expectedTop, 0.01f);
}

// Negative values stand for the share of the free room before the text.
INSTANTIATE_TEST_SUITE_P(
    Blocks, AlignmentTest,
    ::testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Top, 0.0f, 300.0f},
                      AlignCase{HorizontalAlign::Center, VerticalAlign::Middle, -0.5f, -0.5f},
                      AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, -1.0f, -1.0f},
                      AlignCase{HorizontalAlign::Right, VerticalAlign::Top, -1.0f, 300.0f}));

TEST_F(TextLayoutTest, CentresEachLineOnItsOwn) {
  TextBlock block = Block(400.0f);
  block.horizontal = HorizontalAlign::Center;
  const TextLayout layout = LayoutText(fonts, kPangram, block);
  for (const TextLine& line : layout.lines) {
    // Equal margins on both sides, line by line: a line from 30 to 370 leaves 30 px at either end.
    // Centring the paragraph as one box would fail for the shorter lines.
    EXPECT_NEAR(line.box.left, 400.0f - line.box.right, 0.01f);
  }
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
  const float kerned = Width(LayoutText(fonts, "AV", Block(0.0f)).bounds);
  // The space keeps the two letters from being a kerning pair. Taking its own width off again
  // leaves the width of A and V side by side without kerning.
  const float apart = Width(LayoutText(fonts, "A V", Block(0.0f)).bounds) -
                      Width(LayoutText(fonts, " ", Block(0.0f)).lines[0].box);
  EXPECT_LT(kerned, apart - 1.0f);
}

TEST_F(TextLayoutTest, GlyphQuadsScaleWithTheSize) {
  const std::vector<TextQuad> small = Quads("H", Block(0.0f, 10.0f));
  const std::vector<TextQuad> large = Quads("H", Block(0.0f, 270.0f));
  ASSERT_EQ(small.size(), 1u);
  ASSERT_EQ(large.size(), 1u);
  // 270 / 10 = 27. Both sizes use the same atlas page, as a glyph's distance field is stretched
  // rather than rendered again for another size.
  EXPECT_NEAR(Width(large[0].position) / Width(small[0].position), 27.0f, 0.01f);
  EXPECT_EQ(small[0].texture.page, large[0].texture.page);
  EXPECT_TRUE(Quads("H", Block(0.0f, 0.0f)).empty());
}

TEST_F(TextLayoutTest, MissingCharactersShowAsBoxesInPlace) {
  // \U takes exactly eight hex digits, so the b after it is a letter of its own although it is a
  // hex digit too.
  const std::string text = "a\U0010FFFDb";
  const std::vector<TextQuad> quads = Quads(text, Block(0.0f));
  ASSERT_EQ(quads.size(), 3u);
  const UvRect expected = fonts.Atlas().Uv(fonts.InkOf(fonts.GlyphFor(0x10FFFD)).region);
  EXPECT_EQ(quads[1].texture.uv.u0, expected.u0);
  EXPECT_EQ(quads[1].texture.uv.v0, expected.v0);
  EXPECT_LT(quads[0].position.left, quads[1].position.left);
  EXPECT_LT(quads[1].position.left, quads[2].position.left);
}

TEST_F(TextLayoutTest, StylesReachTheQuads) {
  const TextLayout layout =
      LayoutText(fonts, "<color=#102030>a</color><b>b</b><u>cd</u> e", Block(0.0f));
  const std::vector<TextQuad> quads = InkQuads(fonts, layout.pieces);
  // a, b, c, d, the underline of "cd", e.
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[0].color, (Rgba{16, 32, 48, 255}));
  EXPECT_LT(quads[1].edge, quads[0].edge);
  // The checks below take the quad at index 4 as the "e" and the one at index 5 as the underline,
  // so the line comes after the letters.
  const TextQuad& underline = quads[5];
  const AtlasPatch solid = fonts.SolidPatch();
  EXPECT_EQ(underline.texture.uv.u0, solid.uv.u0);
  EXPECT_LT(underline.position.top, layout.lines[0].baseline);
  // The underline is 0.05 em thick: 2.4 px at 48 px.
  EXPECT_NEAR(underline.position.top - underline.position.bottom, 0.05f * 48.0f, 0.01f);
  // From the pen of "c" to the end of "d": not past "e".
  EXPECT_LT(underline.position.left, quads[2].position.right);
  EXPECT_LT(underline.position.right, quads[4].position.left);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
  const TextLayout layout =
      LayoutText(fonts, "Read <link=\"terms\">the terms</link> now", Block(0.0f));
  ASSERT_EQ(layout.links, std::vector<std::string>{"terms"});
  // Visible quads: R e a d | t h e t e r m s | n o w
  const std::vector<TextQuad> quads = InkQuads(fonts, layout.pieces);
  // Spaces have no quad, so the letters are numbered without gaps: 0 to 3 for "Read", 4 to 11 for
  // the link and 12 to 14 for "now". The points below are the first and last letters of the link
  // and one letter on either side of it.
  ASSERT_EQ(quads.size(), 15u);
  EXPECT_EQ(layout.LinkAt(Centre(quads[0].position)), -1);
  EXPECT_EQ(layout.LinkAt(Centre(quads[4].position)), 0);
  EXPECT_EQ(layout.LinkAt(Centre(quads[11].position)), 0);
  EXPECT_EQ(layout.LinkAt(Centre(quads[13].position)), -1);
  const Vec2 above = {Centre(quads[6].position).x, layout.bounds.top + 5.0f};
  EXPECT_EQ(layout.LinkAt(above), -1);
}

TEST_F(TextLayoutTest, ALinkWrappedOverTwoLinesIsFoundOnBoth) {
  const std::string text = "Visit <link=\"https://example.org\">our privacy page</link>";
  const TextLayout layout = LayoutText(fonts, text, Block(300.0f));
  ASSERT_EQ(layout.lines.size(), 2u);
  // A wrapped link has one area per line, and both lead to the same entry in `links`.
  ASSERT_EQ(layout.linkAreas.size(), 2u);
  for (const LinkArea& area : layout.linkAreas) {
    EXPECT_EQ(layout.LinkAt(Centre(area.area)), 0);
  }
  EXPECT_EQ(layout.links[0], "https://example.org");
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFits) {
  TextBlock block = Block(300.0f);
  block.height = 200.0f;
  block.autoSize = SizeRange{10.0f, 100.0f};
  const TextLayout layout = LayoutText(fonts, kPangram, block);
  EXPECT_GT(layout.fontSize, 10.0f);
  EXPECT_LT(layout.fontSize, 100.0f);
  EXPECT_LE(layout.bounds.top - layout.bounds.bottom, 200.0f);
  // Being the largest size that fits means that a little more does not: the same text 5 % larger
  // must be higher than the block. This also bounds how coarse the size search may be.
  TextBlock larger = Block(300.0f, layout.fontSize * 1.05f);
  const TextLayout tooLarge = LayoutText(fonts, kPangram, larger);
  EXPECT_GT(tooLarge.bounds.top - tooLarge.bounds.bottom, 200.0f);
}

TEST_F(TextLayoutTest, AutoSizeFallsToTheMinimumWhenNothingFits) {
  TextBlock block = Block(50.0f);
  block.height = 10.0f;
  block.autoSize = SizeRange{12.0f, 60.0f};
  // A single line at 12 px is already about 16.3 px high, more than the 10 px allowed. The minimum
  // still holds and the text runs over.
  EXPECT_EQ(LayoutText(fonts, kPangram, block).fontSize, 12.0f);
}

TEST_F(TextLayoutTest, EmptyAndBlankTextLayOutOneEmptyLine) {
  for (const char* text : {"", " ", "<b></b>"}) {
    const TextLayout layout = LayoutText(fonts, text, Block(100.0f));
    ASSERT_EQ(layout.lines.size(), 1u) << text;
    EXPECT_TRUE(InkQuads(fonts, layout.pieces).empty());
    // Blank text keeps the height of a full line although there is nothing to draw.
    EXPECT_NEAR(layout.bounds.top - layout.bounds.bottom, 1.362f * 48.0f, 0.01f);
  }
}

}  // namespace
}  // namespace bp::text
