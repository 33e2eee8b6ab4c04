/*
 * Trims a typed name, then judges it in a fixed order, content before length, so broken text is
 * reported as NotText however short or long it is.
 */
#include "gameui/PlayerNameRule.h"

#include "platform/ui/Utf8Edit.h"

std::string TrimmedName(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

NameVerdict CheckPlayerName(std::string_view name) {
  const std::string kept = TrimmedName(name);
  if (bp::ui::CleanTypedText(kept) != kept) return NameVerdict::NotText;
  // Bytes would count accented letters twice: three two-byte letters are 6 bytes but length 3,
  // which is accepted.
  const auto length = static_cast<int>(bp::ui::CodePointCount(kept));
  if (length < kShortestPlayerName) return NameVerdict::TooShort;
  if (length > kLongestPlayerName) return NameVerdict::TooLong;
  return NameVerdict::Accepted;
}
