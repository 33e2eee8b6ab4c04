#pragma once
// What a player may call himself: 3 to 12 characters (code points) of printable text,
// without spaces at either end. Markup is allowed in a name but never read as markup: names
// are escaped wherever they meet rich text (core/ShownName.h).

#include <string>
#include <string_view>

enum class NameVerdict { Accepted, TooShort, TooLong, NotText };

inline constexpr int kShortestPlayerName = 3;
inline constexpr int kLongestPlayerName = 12;

// The name as it would be kept: spaces at either end removed.
std::string TrimmedName(std::string_view name);
// Control characters and broken UTF-8 are not text.
NameVerdict CheckPlayerName(std::string_view name);
