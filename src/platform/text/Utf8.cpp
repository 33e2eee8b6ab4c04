/*
 * Decodes UTF-8 by taking the sequence length from the lead byte, collecting six bits from each
 * continuation byte and then checking the resulting value. Encoding goes the other way, choosing
 * the number of bytes from the size of the code point.
 */
#include "platform/text/Utf8.h"

namespace bp::text {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, or 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values past 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsValidCodePoint(char32_t value, int length) {
  // Indexed by sequence length; a smaller value was encoded with too many bytes. E0 80 80 decodes
  // to 0, below 0x800, and is rejected.
  static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  return value >= kSmallestOfLength[length] && value <= 0x10FFFF && !surrogate;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<size_t>(length) > utf8.size()) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    // The shift leaves the lead's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. E2 82 AC goes
    // from 0x2 through 0x82 to 0x20AC.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    bool complete = true;
    for (int k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(utf8[i + k]);
      if (!IsContinuation(byte)) {
        complete = false;
        break;
      }
      value = (value << 6) | (byte & 0x3F);
    }
    if (!complete || !IsValidCodePoint(value, length)) {
      out.push_back(kReplacementCharacter);
      // Only the lead is skipped, so the bytes after it are read afresh: E2 41 42 gives the
      // replacement character, then A and B.
      ++i;
      continue;
    }
    out.push_back(value);
    i += length;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    codePoint = kReplacementCharacter;
  }
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

}  // namespace bp::text
