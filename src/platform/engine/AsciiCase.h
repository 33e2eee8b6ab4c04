#pragma once
// Option values read from the command line and the environment compare without case.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace bp {

inline std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace bp
