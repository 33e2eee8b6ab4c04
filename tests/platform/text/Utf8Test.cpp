/*
 * Checks UTF-8 decoding against a table of byte strings, and encoding by a round trip. Each row
 * pairs raw bytes with the characters expected, and malformed rows expect U+FFFD where bytes do
 * not fit. The round trip appends characters one at a time and decodes the result.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace bp::text {
namespace {

struct DecodeCase {
  std::string bytes;
  std::u32string characters;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row as byte numbers,
// readable even when the bytes are not valid text.
void PrintTo(const DecodeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(std::vector<unsigned char>(c.bytes.begin(), c.bytes.end()));
}

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, DecodesOrReplaces) {
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().characters);
}

// Some literals are split because a hex escape would take a following a or b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeUtf8Test,
    ::testing::Values(DecodeCase{"", U""}, DecodeCase{"Az", U"Az"}, DecodeCase{"Жя", U"Жя"},
                      DecodeCase{"日本", U"日本"}, DecodeCase{"\xF0\x9F\x8E\x89", U"\U0001F389"},
                      DecodeCase{"a\xFF"
                                 "b",
                                 U"a\uFFFDb"},                            // never a lead byte
                      DecodeCase{"\xE6\x97", U"\uFFFD\uFFFD"},            // cut short
                      DecodeCase{"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
                      DecodeCase{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
                      DecodeCase{"\xE6"
                                 "a",
                                 U"\uFFFDa"}));

TEST(Utf8, EncodingThenDecodingGivesTheCharactersBack) {
  const std::u32string characters = U"aЖ日\U0001F389\u00E9";
  std::string bytes;
  for (const char32_t c : characters) AppendUtf8(bytes, c);
  EXPECT_EQ(DecodeUtf8(bytes), characters);
  std::string invalid;
  // The surrogate is replaced while encoding, so one U+FFFD comes back, not the three that raw ED
  // A0 80 gives.
  AppendUtf8(invalid, 0xD800);
  EXPECT_EQ(DecodeUtf8(invalid), U"\uFFFD");
}

}  // namespace
}  // namespace bp::text
