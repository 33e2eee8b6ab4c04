/*
 * Counts and cuts UTF-8 text by code point, and cleans typed text before it is kept. The position
 * functions take every byte that is not a continuation byte as the start of a code point and check
 * nothing else; CleanTypedText instead tests each sequence through SequenceLength.
 */
#include "platform/ui/Utf8Edit.h"

namespace bp::ui {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of a well-formed sequence starting at `at`, or 0.
std::size_t SequenceLength(std::string_view s, std::size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms of ASCII, so they count as broken, as does a stray
  // continuation byte.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (length == 0 || at + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[at + i]))) return 0;
  }
  return length;
}

}  // namespace

std::size_t CodePointCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

std::size_t ByteOffsetOf(std::string_view utf8, std::size_t index) {
  std::size_t seen = 0;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    if (IsContinuation(static_cast<unsigned char>(utf8[at]))) continue;
    // For the bytes C3 A9 31, index 1 skips A9 and returns 2; index 2 runs out and returns the
    // size, 3.
    if (seen++ == index) return at;
  }
  return utf8.size();
}

std::string_view FirstCodePoints(std::string_view utf8, std::size_t count) {
  return utf8.substr(0, ByteOffsetOf(utf8, count));
}

std::string CleanTypedText(std::string_view utf8) {
  std::string clean;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = SequenceLength(utf8, at);
    if (length == 0) {
      clean += kReplacement;
      // Skipping one byte lets decoding resume at the next good lead: E2 41 becomes U+FFFD and
      // then "A".
      ++at;
      continue;
    }
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (length > 1 || (lead >= 0x20 && lead != 0x7F)) clean += utf8.substr(at, length);
    at += length;
  }
  return clean;
}

}  // namespace bp::ui
