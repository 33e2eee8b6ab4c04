#pragma once
// Code-point positions in UTF-8 strings, for carets, selections and character limits.
// Positions count code points; byte offsets never split one.

#include <cstddef>
#include <string>
#include <string_view>

namespace bp::ui {

std::size_t CodePointCount(std::string_view utf8);
// The byte offset of code point `index`; the string's end when it has fewer.
std::size_t ByteOffsetOf(std::string_view utf8, std::size_t index);
// The first `count` code points.
std::string_view FirstCodePoints(std::string_view utf8, std::size_t count);
// Typed text made safe to keep: broken sequences become U+FFFD and control characters
// (line breaks and tabs included: fields are one line) are dropped.
std::string CleanTypedText(std::string_view utf8);

}  // namespace bp::ui
