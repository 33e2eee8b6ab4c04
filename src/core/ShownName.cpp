/*
 * Cuts names by code points and escapes only afterwards, so that the limit counts the name's own
 * characters and no escape is split.
 */
#include "core/ShownName.h"

#include "platform/text/RichText.h"
#include "platform/ui/Utf8Edit.h"

namespace Core::Utils::tamsel::StringExtensions {

std::string ShortenedName(std::string_view name) {
  return std::string(bp::ui::FirstCodePoints(name, kLongestName));
}

std::string NameAsRichText(std::string_view name) {
  return bp::text::EscapeRichText(ShortenedName(name));
}

}  // namespace Core::Utils::tamsel::StringExtensions
