#include "core/ShownName.h"

#include "platform/text/RichText.h"

namespace Core::Utils::tamsel::StringExtensions {

std::string ShortenedName(std::string_view name) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool startsACharacter = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
    if (startsACharacter && ++characters > kLongestName) return std::string(name.substr(0, i));
  }
  return std::string(name);
}

std::string NameAsRichText(std::string_view name) {
  return bp::text::EscapeRichText(ShortenedName(name));
}

}  // namespace Core::Utils::tamsel::StringExtensions
