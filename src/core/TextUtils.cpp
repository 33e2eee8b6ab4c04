/*
 * Builds and checks short texts: ordinal suffixes, identifiers and spaced-out names. The
 * identifier check accepts three layouts, with the enclosed one reduced to the hyphenated one. The
 * only state kept between calls is a random generator for each thread.
 */
#include "core/TextUtils.h"

#include <fmt/format.h>

#include <cctype>
#include <random>

namespace Core::Utils::tamsel {
namespace {

bool IsHexDigit(char c) {
  // The cast matters because isxdigit is undefined for negative values, which a plain char can
  // hold.
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// 8-4-4-4-12 digits with hyphens between the groups.
bool IsHyphenatedGuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hyphenSlot = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphenSlot ? text[i] != '-' : !IsHexDigit(text[i])) return false;
  }
  return true;
}

bool IsBareGuid(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

bool IsEnclosed(std::string_view text, char open, char close) {
  return text.size() == 38 && text.front() == open && text.back() == close &&
         IsHyphenatedGuid(text.substr(1, 36));
}

}  // namespace

std::string MiscUtils::GetOrdinal(int n) {
  if (n < 1) return "";
  // The teens go first: 111 leaves 11 and gives "th", while 121 leaves 21, passes on and gives
  // "st".
  switch (n % 100) {
    case 11:
    case 12:
    case 13:
      return "th";
    default:
      break;
  }
  switch (n % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

std::string MiscUtils::GetUniqueID() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uint64_t high = generator();
  std::uint64_t low = generator();
  // Version 4 (random) and the RFC 4122 variant.
  high = (high & ~0xF000ULL) | 0x4000ULL;
  // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
  low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                     high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

bool MiscUtils::IsGuidValid(std::string_view text) {
  return IsHyphenatedGuid(text) || IsBareGuid(text) || IsEnclosed(text, '{', '}') ||
         IsEnclosed(text, '(', ')');
}

std::string StringExtensions::InsertSpacesBeforeCapitalLetters(std::string_view text) {
  std::string spaced;
  for (char c : text) {
    if (std::isupper(static_cast<unsigned char>(c)) != 0) spaced += ' ';
    spaced += c;
  }
  // "RoundWon" has become " Round Won" by now, so the leading blank is cut; a text of blanks alone
  // gives an empty string.
  const std::size_t first = spaced.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : spaced.substr(first);
}

}  // namespace Core::Utils::tamsel
