/*
 * Checks how markup becomes styled runs and a list of links, and that escaped text comes back
 * unchanged. Tables pair markup with the exact runs expected, for well-formed and for malformed
 * input, and one parameterised test runs over both. Further tests cover relative sizes, a base
 * style that already has the tags' effects, very large input and random input. The escape tests
 * send text through EscapeRichText and then ParseRichText, and compare the plain text with what
 * went in.
 */
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>
#include <string>
#include <vector>

namespace bp::text {
namespace {

const TextStyle kBase{};  // 36 px, white
constexpr Rgba kRed{255, 0, 0, 255};

// Style builders that compose: Bold(Sized(50)) is bold text of 50 px.
TextStyle Sized(float size, TextStyle style = {}) {
  style.size = size;
  return style;
}
TextStyle Colored(Rgba color, TextStyle style = {}) {
  style.color = color;
  return style;
}
TextStyle Bold(TextStyle style = {}) {
  style.bold = true;
  return style;
}
TextStyle Underlined(TextStyle style = {}) {
  style.underline = true;
  return style;
}
// The link is an index into RichText::links, not the address itself: the first link tag in the
// markup gives 0, the next 1, even when both name the same target.
TextStyle Linked(int link, TextStyle style = {}) {
  style.link = link;
  return style;
}

struct ParseCase {
  std::string markup;
  std::vector<TextRun> runs;
  std::vector<std::string> links = {};
};

// googletest finds this by argument type and prints the markup of a failing case instead of the
// raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << '"' << c.markup << '"';
}

class ParseRichTextTest : public ::testing::TestWithParam<ParseCase> {};

// Runs are compared as a whole, so the split matters as well as the text: neighbours of equal
// style must come out as one run, as "xy" does in the nested bold case. Relative sizes start from
// the 36 px of kBase: +50 gives 86 and -20 gives 16. A colour of eight hex digits ends in alpha,
// so 80 is 128.
TEST_P(ParseRichTextTest, GivesTheExpectedRuns) {
  const ParseCase& c = GetParam();
  const RichText parsed = ParseRichText(c.markup, kBase);
  EXPECT_EQ(parsed.runs, c.runs);
  EXPECT_EQ(parsed.links, c.links);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Markup, ParseRichTextTest, ::testing::Values(
  ParseCase{"", {}},
  ParseCase{"plain", {{"plain", kBase}}},
  ParseCase{"<b>bold</b> text", {{"bold", Bold()}, {" text", kBase}}},
  ParseCase{"<u>under</u>", {{"under", Underlined()}}},
  ParseCase{"<size=50>big</size>", {{"big", Sized(50)}}},
  ParseCase{"<size=+50>3</size> combo", {{"3", Sized(86)}, {" combo", kBase}}},
  ParseCase{"1<size=-20>st", {{"1", kBase}, {"st", Sized(16)}}},
  ParseCase{"<size=12.5px>x", {{"x", Sized(12.5f)}}},
  ParseCase{"<color=#FF000080>r</color>", {{"r", Colored({255, 0, 0, 128})}}},
  ParseCase{"<color=red>r</color>", {{"r", Colored(kRed)}}},
  ParseCase{"<COLOR=Purple>p", {{"p", Colored({160, 32, 240, 255})}}},
  ParseCase{"<color=\"orange\">o", {{"o", Colored({255, 128, 0, 255})}}},
  ParseCase{"<#7f7fe5><u><link=\"https://x.io\">site</link></u></color>!",
            {{"site", Colored({127, 127, 229, 255}, Underlined(Linked(0)))},
             {"!", kBase}},
            {"https://x.io"}},
  ParseCase{"<link=a>1</link><link=a>2</link>",
            {{"1", Linked(0)}, {"2", Linked(1)}}, {"a", "a"}},
  ParseCase{"<b><b>x</b>y</b>z",
            {{"xy", Bold()}, {"z", kBase}}},
  // Kinds closed out of order: each closing tag ends the latest of its own kind.
  ParseCase{"<size=50><color=red>a</size>b</color>c",
            {{"a", Colored(kRed, Sized(50))}, {"b", Colored(kRed)},
             {"c", kBase}}},
  ParseCase{"&lt;b&gt; &amp; &foo; &", {{"<b> & &foo; &", kBase}}}
));

// The rules for bad input: a tag left open lasts to the end, a stray closing tag of a known kind
// vanishes, and a tag that cannot be read stays as text. Sizes out of range are clamped rather
// than refused: 36 - 99 is below zero and becomes 0, and the long row of nines becomes 1000. After
// a bracket that opens no tag, reading goes on at the next character, so "<<b>x" still has its
// bold x.
INSTANTIATE_TEST_SUITE_P(Malformed, ParseRichTextTest, ::testing::Values(
  ParseCase{"<b>never closed", {{"never closed", Bold()}}},
  ParseCase{"</b>stray close</size></link>", {{"stray close", kBase}}},
  ParseCase{"<unknown>x</unknown>", {{"<unknown>x</unknown>", kBase}}},
  ParseCase{"a < b", {{"a < b", kBase}}},
  ParseCase{"a <b", {{"a <b", kBase}}},
  ParseCase{"<<b>x", {{"<", kBase}, {"x", Bold()}}},
  ParseCase{"<>", {{"<>", kBase}}},
  ParseCase{"<size=99999999999999999999999999999999999999999>x", {{"x", Sized(1000)}}},
  ParseCase{"<size=-99>x", {{"x", Sized(0)}}},
  ParseCase{"<size=1e9>x", {{"<size=1e9>x", kBase}}},
  ParseCase{"<size=inf>x", {{"<size=inf>x", kBase}}},
  ParseCase{"<size=>x", {{"<size=>x", kBase}}},
  ParseCase{"<color=#12345>x", {{"<color=#12345>x", kBase}}},
  ParseCase{"<color=notacolour>x", {{"<color=notacolour>x", kBase}}},
  ParseCase{"<#GGHHII>x", {{"<#GGHHII>x", kBase}}},
  ParseCase{"<link=\"a\"b\">x", {{"<link=\"a\"b\">x", kBase}}},
  ParseCase{"<b x>y", {{"<b x>y", kBase}}}
));
// clang-format on

TEST(ParseRichText, RelativeSizesCountFromTheBaseSize) {
  // The base here is 20, not the default 36, so the results are 20 + 10 = 30 and 20 - 10 = 10.
  const RichText parsed = ParseRichText("<size=+10>a</size><size=-10>b", Sized(20));
  ASSERT_EQ(parsed.runs.size(), 2u);
  EXPECT_EQ(parsed.runs[0].style.size, 30.0f);
  EXPECT_EQ(parsed.runs[1].style.size, 10.0f);
}

TEST(ParseRichText, TextOutsideEveryTagKeepsTheWholeBaseStyle) {
  // The base is already bold and underlined, so the tags in the text change nothing and the pieces
  // merge into one run. Closing a tag must return to the base style, not to plain text.
  const TextStyle base = Bold(Underlined(Sized(20)));
  const RichText parsed = ParseRichText("plain <b>bold</b> <u>under</u>", base);
  EXPECT_EQ(parsed.runs, (std::vector<TextRun>{{"plain bold under", base}}));
}

TEST(ParseRichText, LongTagsAndPilesOfBracketsStayText) {
  const std::string brackets(100000, '<');
  EXPECT_EQ(ParseRichText(brackets).PlainText(), brackets);
  // There is a limit to how long a tag may be: the row of nines in the table above is still read
  // as a size, while these 10000 digits are left as text.
  const std::string longTag = "<size=" + std::string(10000, '1') + ">x";
  EXPECT_EQ(ParseRichText(longTag).PlainText(), longTag);
  std::string manyOpen;
  // Leaves 80000 tags open at once. The size stays clamped at 1000, and a link tag adds its entry
  // even when no text follows it directly.
  for (int i = 0; i < 20000; ++i) manyOpen += "<b><size=+99999><color=red><link=x>";
  const RichText parsed = ParseRichText(manyOpen + "deep");
  EXPECT_EQ(parsed.PlainText(), "deep");
  EXPECT_EQ(parsed.runs.back().style.size, 1000.0f);
  EXPECT_EQ(parsed.links.size(), 20000u);
}

// Random soup of markup fragments: whatever comes out, parsing ends and every run holds
// text in a sane size.
TEST(ParseRichText, SurvivesRandomMarkup) {
  // Halves of tags, entities and quotes that join by chance into valid or broken markup.
  // "\xE3\x81" is a UTF-8 character cut short.
  const std::vector<std::string> pieces = {
      "<",       ">",  "b", "</",   "size=",   "=+",  "-",        "9", "#ff",       "color=",
      "link=\"", "\"", "&", "&lt;", "</link>", "<u>", "\xE3\x81", "x", "<#00ff00>", " "};
  std::mt19937 random(1234);
  std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
  for (int sample = 0; sample < 2000; ++sample) {
    std::string markup;
    for (int i = 0; i < 30; ++i) markup += pieces[pick(random)];
    const RichText parsed = ParseRichText(markup);
    // Parsing only shortens: tags disappear, and an entity such as &lt; shrinks from four bytes to
    // one.
    EXPECT_LE(parsed.PlainText().size(), markup.size());
    for (const TextRun& run : parsed.runs) {
      EXPECT_FALSE(run.text.empty());
      EXPECT_GE(run.style.size, kMinTextSize);
      EXPECT_LE(run.style.size, kMaxTextSize);
      // With no links the size is 0, so a run outside a link must hold a negative index.
      EXPECT_LT(run.style.link, static_cast<int>(parsed.links.size()));
    }
  }
}

class EscapeRoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EscapeRoundTripTest, ShowsExactlyWhatWasTyped) {
  const std::string& typed = GetParam();
  // The colour tag around the text shows whether something typed gets out: an unescaped "</color>"
  // would end the red early and fail the style check below. Empty text gives no runs, so only the
  // plain text and links are checked then.
  const RichText parsed = ParseRichText("<color=red>" + EscapeRichText(typed) + "</color>");
  EXPECT_EQ(parsed.PlainText(), typed);
  for (const TextRun& run : parsed.runs) EXPECT_EQ(run.style, Colored(kRed));
  EXPECT_TRUE(parsed.links.empty());
}

INSTANTIATE_TEST_SUITE_P(Typed, EscapeRoundTripTest,
                         ::testing::Values("", "Guest", "<b>not bold</b>", "</color>",
                                           "<link=\"x\">", "&lt;", "&amp;amp;", "a & b", "<<>>&&",
                                           "<size=1000>huge", "Игрок <3", "名前<#ff0000>"));

TEST(EscapeRichText, RoundTripsRandomBytes) {
  std::mt19937 random(99);
  // Draws an int and casts it, because the standard distribution is not defined for char types.
  // The bytes include 0 and invalid UTF-8, which have to survive too.
  std::uniform_int_distribution<int> byte(0, 255);
  for (int sample = 0; sample < 500; ++sample) {
    std::string typed;
    for (int i = 0; i < 40; ++i) typed.push_back(static_cast<char>(byte(random)));
    EXPECT_EQ(ParseRichText(EscapeRichText(typed)).PlainText(), typed);
  }
}

}  // namespace
}  // namespace bp::text
