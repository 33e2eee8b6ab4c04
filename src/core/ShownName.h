#pragma once
// A character's name as the game reads and draws it, whatever its source (the saved player
// name, the AI names): cut to what a name tag or a line can hold, so that a huge stored name
// costs nothing, and escaped where it meets rich text, so that markup in it shows literally.
// The stored name itself is left as it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace Core::Utils::tamsel::StringExtensions {

// Characters (code points) a name keeps.
inline constexpr std::size_t kLongestName = 20;

// The first kLongestName characters of `name`, never cutting one in two.
std::string ShortenedName(std::string_view name);
// The shortened name, ready to be mixed into rich text.
std::string NameAsRichText(std::string_view name);

}  // namespace Core::Utils::tamsel::StringExtensions
