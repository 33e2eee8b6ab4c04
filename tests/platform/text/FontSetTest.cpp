/*
 * Checks with real font files which font a character comes from, what its glyph measures and what
 * ends up in the atlas. Two steps are kept apart: GlyphFor picks the font and gives the metrics,
 * InkOf renders the glyph into an atlas page, so the tests compare page versions and pixels around
 * those calls. Tests on NotoFontsTest share a set that holds a Latin font and then a CJK one; the
 * others build their own. The last tests ask the system for fonts, so they depend on what is
 * installed.
 */
#include "platform/text/FontSet.h"

#include "TestFonts.h"
#include "platform/engine/Log.h"
#include "platform/text/FontDiscovery.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>

#include <filesystem>
#include <fstream>
#include <tuple>

namespace bp::text {
namespace {

using test::NotoFontsTest;

constexpr char32_t kNoFontHasThis = 0x10FFFD;  // private use, plane 16

// The distance value at a texel of a glyph's atlas region, 0 to 255.
int FieldAt(const FontSet& fonts, const GlyphInk& ink, int x, int y) {
  // Pages hold one byte per texel, row by row, so a region's texel is found through the page
  // width. In a page 100 wide, texel (2, 1) of a region at (10, 3) is byte (3 + 1) * 100 + 10 + 2
  // = 412. Nothing checks the range: x and y must lie inside the region, or a neighbour's texels
  // are read.
  const AtlasPage& page = fonts.Atlas().Page(ink.region.page);
  const int size = fonts.Atlas().PageSize();
  return page.pixels[static_cast<size_t>((ink.region.y + y) * size + ink.region.x + x)];
}

struct FallbackCase {
  char32_t character;
  bool fromCjk;
};

// "U0416": test names allow letters, digits and underscores only.
std::string CodePointName(char32_t c) {
  return fmt::format("U{:04X}", static_cast<unsigned>(c));
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from NotoFontsTest.
class FallbackTest : public NotoFontsTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, TakesTheFirstFontThatHasTheCharacter) {
  const auto [character, fromCjk] = GetParam();
  const Glyph& glyph = fonts.GlyphFor(character);
  EXPECT_EQ(glyph.font, fromCjk ? cjkFont : latinFont);
  EXPECT_TRUE(fonts.InkOf(glyph).visible);
  EXPECT_GT(glyph.advance, 0.0f);
}

// The character makes the test name, U'あ' giving U3042, so a character may appear only once in
// this list.
INSTANTIATE_TEST_SUITE_P(Scripts, FallbackTest,
                         ::testing::Values(FallbackCase{U'A', false}, FallbackCase{U'Ж', false},
                                           FallbackCase{U'я', false}, FallbackCase{U'あ', true},
                                           FallbackCase{U'カ', true}, FallbackCase{U'中', true},
                                           FallbackCase{U'한', true}, FallbackCase{U'。', true}),
                         [](const auto& info) { return CodePointName(info.param.character); });

TEST_F(NotoFontsTest, CyrillicFallsBackPastAFontWithoutIt) {
  const auto georgian = fonts.AddFont(test::kNotoSansGeorgian);
  ASSERT_TRUE(georgian);
  // The chain decides the order, not the order of adding: the Georgian font was added last but is
  // asked first. It also limits the search, so U'あ' finds nothing although the set holds a CJK
  // font.
  const std::vector<FontId> chain = {*georgian, latinFont};
  EXPECT_EQ(fonts.FontFor(U'ა', chain), georgian);
  EXPECT_EQ(fonts.FontFor(U'Ж', chain), latinFont);
  EXPECT_EQ(fonts.FontFor(U'あ', chain), std::nullopt);
}

TEST_F(NotoFontsTest, AGlyphNoFontHasIsAVisibleBox) {
  const Glyph& missing = fonts.GlyphFor(kNoFontHasThis);
  EXPECT_EQ(missing.font, kPlaceholderFont);
  const GlyphInk& box = fonts.InkOf(missing);
  ASSERT_TRUE(box.visible);
  EXPECT_GT(missing.advance, 0.3f);
  // Compares addresses: the placeholder is one shared glyph, whichever character is missing and
  // whichever chain was searched. It also means that a reference from GlyphFor must stay valid
  // through later lookups.
  EXPECT_EQ(&fonts.GlyphFor(U'あ', std::vector<FontId>{latinFont}), &missing);
  // Hollow: outside in the middle, inside on the frame.
  const int middleX = box.region.width / 2;
  const int middleY = box.region.height / 2;
  // The outline starts `spread` texels in from the region's border, so spread + 1 lands just
  // inside the left stroke of the frame. Using the middle row keeps that sample away from the
  // corners. Values above 128 are inside the outline, values below are outside.
  const int spread = fonts.Options().sdfSpread;
  EXPECT_LT(FieldAt(fonts, box, middleX, middleY), 128);
  EXPECT_GT(FieldAt(fonts, box, spread + 1, middleY), 128);
}

TEST_F(NotoFontsTest, GlyphsAreDistanceFieldsInsideTheAtlas) {
  const Glyph& glyph = fonts.GlyphFor(U'l');
  // Read after GlyphFor and before InkOf, so that a rise in the version can only come from the
  // rendering.
  const std::uint64_t before = fonts.Atlas().Page(0).version;
  const GlyphInk& l = fonts.InkOf(glyph);
  EXPECT_GT(fonts.Atlas().Page(0).version, before);
  const int spread = fonts.Options().sdfSpread;
  // The field reaches `spread` px beyond the outline on every side.
  EXPECT_GE(l.region.width, 2 * spread);
  // The corner is about as far from the outline as the field reaches, so its value is near 0. The
  // letter l is a plain upright stroke, so the centre of its region is inside the ink.
  EXPECT_LT(FieldAt(fonts, l, 0, 0), 20);
  EXPECT_GT(FieldAt(fonts, l, l.region.width / 2, l.region.height / 2), 140);
  EXPECT_EQ(&fonts.InkOf(fonts.GlyphFor(U'l')), &l);  // rendered once
  const std::uint64_t after = fonts.Atlas().Page(0).version;
  fonts.InkOf(glyph);
  EXPECT_EQ(fonts.Atlas().Page(0).version, after);
}

// Layout asks for metrics only: nothing reaches the atlas until a glyph is drawn.
TEST_F(NotoFontsTest, MeasuringRendersNoGlyph) {
  const AtlasPage& page = fonts.Atlas().Page(0);
  const std::uint64_t before = page.version;
  // A copy, not a reference: it has to keep the old bytes for the comparison at the end. The
  // version alone would miss a write that did not raise it.
  const std::vector<std::uint8_t> pixels = page.pixels;
  for (const char32_t c : {U'W', U'Ж', U'あ', U'中', kNoFontHasThis}) {
    EXPECT_GT(fonts.GlyphFor(c).advance, 0.1f) << CodePointName(c);
  }
  EXPECT_EQ(fonts.Atlas().PageCount(), 1);
  EXPECT_EQ(page.version, before);
  EXPECT_TRUE(page.pixels == pixels);
}

// Drawn in any order, glyphs sit where rendering each at its first layout put them: the
// atlas, and every picture drawn from it, stays the same.
TEST_F(NotoFontsTest, GlyphsDrawnLateSitWhereTheirFirstLayoutWouldHavePutThem) {
  const std::u32string characters = U"Wiあ中Ж.";
  // This set draws each glyph right after looking it up. The fixture's set looks up the whole
  // string first and then draws it backwards, so the places agree only if the first lookup settles
  // them. Both sets need the same fonts in the same order, or the glyphs would differ.
  FontSet eager;
  ASSERT_TRUE(eager.AddFont(test::kNotoSans) && eager.AddFont(test::kNotoCjkJapanese));
  std::vector<AtlasRegion> expected;
  for (const char32_t c : characters) expected.push_back(eager.InkOf(eager.GlyphFor(c)).region);
  for (const char32_t c : characters) fonts.GlyphFor(c);
  // Counts down with an unsigned index: the test comes before the decrement, so six characters
  // give 5 to 0 and the loop ends without using a wrapped value.
  for (std::size_t i = characters.size(); i-- > 0;) {
    const AtlasRegion region = fonts.InkOf(fonts.GlyphFor(characters[i])).region;
    EXPECT_EQ(region.page, expected[i].page) << CodePointName(characters[i]);
    EXPECT_EQ(region.x, expected[i].x) << CodePointName(characters[i]);
    EXPECT_EQ(region.y, expected[i].y) << CodePointName(characters[i]);
  }
}

// Helper threads render a screen's worth of glyphs at once; the atlas holds the same
// bytes in the same places as when the caller renders each alone. A helper that cannot
// open the font (the file went after the set opened it) leaves its glyphs to the caller.
struct HelperCase {
  const char* name;
  int helpers;
  bool fileRemoved;
};

class SdfHelpersTest : public ::testing::TestWithParam<HelperCase> {};

TEST_P(SdfHelpersTest, FillTheAtlasAsRenderingAloneDoes) {
  bp::test::TempDir dir;
  // One case deletes the font file, so the test works on a copy and leaves the installed font
  // alone.
  const std::filesystem::path latinCopy = dir.Path() / "latin.ttf";
  std::filesystem::copy_file(test::kNotoSans.file, latinCopy);
  const std::u32string text = U"The quick brown fox jumps over 13 lazy dogs: あいう中文Жж";
  FontSet alone(FontSetOptions{.renderHelpers = 0});
  FontSet helped(FontSetOptions{.renderHelpers = GetParam().helpers});
  for (FontSet* set : {&alone, &helped}) {
    ASSERT_TRUE(set->AddFont({latinCopy, 0}) && set->AddFont(test::kNotoCjkJapanese));
  }
  // Must come after both sets have added the font, since AddFont needs the file, and before the
  // first lookup, so that helpers find it gone.
  if (GetParam().fileRemoved) std::filesystem::remove(latinCopy);
  for (const char32_t c : text) alone.InkOf(alone.GlyphFor(c));
  // Looks up the whole text before drawing any of it, which leaves a batch of glyphs for the
  // helpers. The other set draws glyph by glyph. Repeated letters and spaces are looked up again
  // on purpose, as in real text.
  for (const char32_t c : text) helped.GlyphFor(c);
  for (const char32_t c : text) {
    const AtlasRegion a = alone.InkOf(alone.GlyphFor(c)).region;
    const AtlasRegion b = helped.InkOf(helped.GlyphFor(c)).region;
    EXPECT_EQ(std::tie(a.page, a.x, a.y, a.width, a.height),
              std::tie(b.page, b.x, b.y, b.width, b.height))
        << CodePointName(c);
  }
  // Stops here if the page counts differ, because equal pixels on page 0 would then say little.
  ASSERT_EQ(alone.Atlas().PageCount(), helped.Atlas().PageCount());
  EXPECT_TRUE(alone.Atlas().Page(0).pixels == helped.Atlas().Page(0).pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, SdfHelpersTest,
                         ::testing::Values(HelperCase{"ThreeHelpers", 3, false},
                                           HelperCase{"FontFileGone", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotoFontsTest, SpacesHaveAnAdvanceAndNothingToDraw) {
  const Glyph& space = fonts.GlyphFor(U' ');
  EXPECT_FALSE(fonts.InkOf(space).visible);
  EXPECT_GT(space.advance, 0.1f);
}

TEST_F(NotoFontsTest, KernsPairsTheFontKerns) {
  EXPECT_LT(fonts.Kerning(fonts.GlyphFor(U'A'), fonts.GlyphFor(U'V')), -0.01f);
  EXPECT_LT(fonts.Kerning(fonts.GlyphFor(U'T'), fonts.GlyphFor(U'o')), -0.01f);
  // The two glyphs come from different fonts, and such a pair has no kerning: exactly 0, not just
  // a small value.
  EXPECT_EQ(fonts.Kerning(fonts.GlyphFor(U'A'), fonts.GlyphFor(U'あ')), 0.0f);
}

TEST_F(NotoFontsTest, BoldMovesTheEdgeOutwards) {
  // The edge value is the threshold at which a texel counts as ink, on a scale of 0 to 1: 128 /
  // 255 is about 0.502. Bold lowers it, so texels just outside the outline count too and strokes
  // grow. It has to stay above 0, or the whole quad would fill.
  EXPECT_NEAR(fonts.EdgeValue(false), 128.0f / 255.0f, 1e-6f);
  EXPECT_LT(fonts.EdgeValue(true), fonts.EdgeValue(false));
  EXPECT_GT(fonts.EdgeValue(true), 0.0f);
}

TEST(FontSet, AddingAFontTwiceGivesTheSameId) {
  FontSet fonts;
  const auto first = fonts.AddFont(test::kNotoSans);
  EXPECT_EQ(fonts.AddFont(test::kNotoSans), first);
  EXPECT_EQ(fonts.FontCount(), 1);
}

TEST(FontSet, AMissingOrBrokenFileIsReportedAndSkipped) {
  bp::test::TempDir folder;
  const auto notAFont = folder.Path() / "notes.ttf";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // AddFont reads the file.
  std::ofstream(notAFont) << "not a font";
  ScopedLogCapture log;
  FontSet fonts;
  EXPECT_EQ(fonts.AddFont({folder.Path() / "absent.ttf", 0}), std::nullopt);
  EXPECT_EQ(fonts.AddFont({notAFont, 0}), std::nullopt);
  EXPECT_EQ(fonts.AddFont({test::kNotoSans.file, 7}), std::nullopt);  // no such face
  EXPECT_EQ(fonts.FontCount(), 0);
  EXPECT_EQ(log->Count(LogLevel::Error, "absent.ttf"), 1);
  EXPECT_EQ(log->Count(LogLevel::Error, "notes.ttf"), 1);
  // With no font at all, text still shows as boxes.
  EXPECT_EQ(fonts.GlyphFor(U'A').font, kPlaceholderFont);
}

class SystemFontTest : public ::testing::TestWithParam<std::pair<FontScript, char32_t>> {};

TEST_P(SystemFontTest, FindsAFontThatCoversTheScript) {
  const auto [script, sample] = GetParam();
  const auto source = FindSystemFont(script);
  ASSERT_TRUE(source) << "no system font; run scripts/setup";
  FontSet fonts;
  const auto font = fonts.AddFont(*source);
  ASSERT_TRUE(font);
  // The chain holds just the found font, so the sample character cannot be answered by another
  // one.
  EXPECT_EQ(fonts.FontFor(sample, std::vector<FontId>{*font}), font);
}

INSTANTIATE_TEST_SUITE_P(Scripts, SystemFontTest,
                         ::testing::Values(std::pair{FontScript::Latin, U'g'},
                                           std::pair{FontScript::Cyrillic, U'Щ'},
                                           std::pair{FontScript::Japanese, U'ひ'},
                                           std::pair{FontScript::ChineseKorean, U'국'}),
                         [](const auto& info) { return CodePointName(info.param.second); });

TEST(SystemFonts, ChainCoversEveryScriptWithoutDuplicates) {
  FontSet fonts;
  const std::vector<FontId> chain = AddSystemFonts(fonts);
  ASSERT_FALSE(chain.empty());
  // AddFont gives a known font its old id, so a font listed twice would make the chain longer than
  // the set: three fonts with one repeated give 4 against 3.
  EXPECT_EQ(static_cast<int>(chain.size()), fonts.FontCount());
  for (const char32_t c : {U'A', U'Ж', U'の', U'汉', U'한'}) {
    EXPECT_TRUE(fonts.FontFor(c, chain)) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace bp::text
