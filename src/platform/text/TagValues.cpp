/*
 * Reads the value part of a tag as a size, a colour or a link id. Each public parser first strips
 * one pair of matching quotes, then returns nullopt for what it cannot read instead of a default,
 * which lets the caller keep the bad tag as text. Numbers and hex digits go through from_chars,
 * which ignores the locale but may stop early, so its end position is checked too.
 */
#include "platform/text/TagValues.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace bp::text {
namespace {

struct NamedColor {
  std::string_view name;
  Rgba color;
};

constexpr std::array kNamedColors{
    NamedColor{"black", {0, 0, 0, 255}},           NamedColor{"white", {255, 255, 255, 255}},
    NamedColor{"red", {255, 0, 0, 255}},           NamedColor{"green", {0, 255, 0, 255}},
    NamedColor{"blue", {0, 0, 255, 255}},          NamedColor{"yellow", {255, 255, 0, 255}},
    NamedColor{"orange", {255, 128, 0, 255}},      NamedColor{"purple", {160, 32, 240, 255}},
    NamedColor{"cyan", {0, 255, 255, 255}},        NamedColor{"magenta", {255, 0, 255, 255}},
    NamedColor{"grey", {128, 128, 128, 255}},      NamedColor{"gray", {128, 128, 128, 255}},
    NamedColor{"brown", {150, 75, 0, 255}},        NamedColor{"pink", {255, 192, 203, 255}},
    NamedColor{"lime", {50, 205, 50, 255}},        NamedColor{"gold", {255, 215, 0, 255}},
    NamedColor{"lightblue", {173, 216, 230, 255}},
};

std::string_view Unquote(std::string_view value) {
  // The size test keeps a lone quote from serving as both ends; mismatched quotes stay in place.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both end iterators makes strings of different length unequal, without reading past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Digits with at most one decimal point; from_chars alone would also take "inf" and "nan".
bool IsPlainNumber(std::string_view text) {
  // A lone point would pass the loop below, having one point and no bad character; "5." and ".5"
  // are accepted.
  if (text.empty() || text == ".") return false;
  int points = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return points <= 1;
}

std::optional<Rgba> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255 because six digits fill only the first three channels: "FF8000" gives 255,
  // 128, 0, 255.
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    const std::string_view pair = hex.substr(i * 2, 2);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + 2, value, 16);
    // from_chars reads "1g" as 1 and stops, so only the end position shows that the second digit
    // was bad.
    if (error != std::errc() || end != pair.data() + 2) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(value);
  }
  return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<float> ParseSizeValue(std::string_view value, float baseSize) {
  value = Unquote(value);
  if (value.ends_with("px")) value.remove_suffix(2);
  // 0 marks an absolute size. The sign is removed here because IsPlainNumber rejects it, and so
  // also a second sign.
  float sign = 0.0f;
  if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
    sign = value.front() == '+' ? 1.0f : -1.0f;
    value.remove_prefix(1);
  }
  if (!IsPlainNumber(value)) return std::nullopt;
  float number = kMaxTextSize;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error == std::errc::result_out_of_range) {
    number = kMaxTextSize * 2.0f;  // beyond any sane size; the clamp below settles it
  } else if (error != std::errc() || end != value.data() + value.size()) {
    return std::nullopt;
  }
  // With base 36, "20" gives 20, "+4" gives 40, and "-50" gives -14, which the clamp raises to 0.
  const float size = sign == 0.0f ? number : baseSize + sign * number;
  return std::clamp(size, kMinTextSize, kMaxTextSize);
}

std::optional<Rgba> ParseColorValue(std::string_view value) {
  value = Unquote(value);
  if (value.starts_with('#')) return ParseHexColor(value.substr(1));
  for (const auto& named : kNamedColors) {
    // The whole name must match, whatever its case; surrounding spaces are not trimmed, so " red"
    // is no colour.
    if (EqualsIgnoringCase(named.name, value)) return named.color;
  }
  return std::nullopt;
}

std::optional<std::string> ParseLinkValue(std::string_view value) {
  const std::string_view id = Unquote(value);
  // A quote left after unquoting means an unbalanced pair or one inside the id, and either rejects
  // the tag.
  if (id.find_first_of("\"'") != std::string_view::npos) return std::nullopt;
  return std::string(id);
}

}  // namespace bp::text
