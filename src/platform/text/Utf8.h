#pragma once
// UTF-8 to code points and back. Broken input never fails: each bad byte becomes U+FFFD,
// so a player's name with garbage in it still shows something.

#include <string>
#include <string_view>

namespace bp::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace bp::text
