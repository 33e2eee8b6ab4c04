#pragma once
// Text helpers: ordinal suffixes, words from capitalised names, unique identifiers.

#include <string>
#include <string_view>

namespace Core::Utils::tamsel {

namespace MiscUtils {

// The English ordinal suffix of n ("st", "nd", "rd", "th"); empty for n < 1.
std::string GetOrdinal(int n);

// A new random (version 4) identifier in its 36-character form, lower-case hexadecimal
// digits in groups of 8-4-4-4-12. Drawn from its own generator, not the game's random
// source, so that making one never shifts a seeded run.
std::string GetUniqueID();
// Whether the text is an identifier: 32 hexadecimal digits, bare, hyphenated 8-4-4-4-12,
// or hyphenated inside braces or parentheses.
bool IsGuidValid(std::string_view text);

}  // namespace MiscUtils

namespace StringExtensions {

// "RoundWon" becomes "Round Won": a blank before every capital, without leading blanks.
std::string InsertSpacesBeforeCapitalLetters(std::string_view text);

}  // namespace StringExtensions
}  // namespace Core::Utils::tamsel
