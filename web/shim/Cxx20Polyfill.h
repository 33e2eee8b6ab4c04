#pragma once
// Included before every file of the browser build: the few C++20 library parts the game
// uses that emscripten 3.1.6's C++ library (libc++ 14) lacks, each only where it is missing.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

#ifndef __cpp_lib_ranges
namespace ranges {

struct __bp_identity {
  template <class T>
  constexpr T&& operator()(T&& value) const noexcept {
    return std::forward<T>(value);
  }
};

template <class R, class Pred, class Proj = __bp_identity>
constexpr bool all_of(R&& range, Pred pred, Proj proj = {}) {
  for (auto&& item : range)
    if (!std::invoke(pred, std::invoke(proj, item))) return false;
  return true;
}

template <class R, class Pred, class Proj = __bp_identity>
constexpr bool any_of(R&& range, Pred pred, Proj proj = {}) {
  for (auto&& item : range)
    if (std::invoke(pred, std::invoke(proj, item))) return true;
  return false;
}

template <class R, class Pred, class Proj = __bp_identity>
constexpr bool none_of(R&& range, Pred pred, Proj proj = {}) {
  return !ranges::any_of(range, pred, proj);
}

template <class R, class Comp = std::less<>, class Proj = __bp_identity>
void sort(R&& range, Comp comp = {}, Proj proj = {}) {
  std::sort(std::begin(range), std::end(range), [&](const auto& a, const auto& b) {
    return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
  });
}

template <class R, class Out, class Fn>
Out transform(R&& range, Out out, Fn fn) {
  return std::transform(std::begin(range), std::end(range), out, fn);
}

}  // namespace ranges
#endif

// libc++ 14 reads only integers; strtod reads the rest the way from_chars' general format
// does once its extras (blanks, a plus sign, hexadecimal) are refused first.
template <class Float, class = std::enable_if_t<std::is_floating_point_v<Float>>>
from_chars_result from_chars(const char* first, const char* last, Float& value) {
  const std::string text(first, last);
  const bool refused = text.empty() || text[0] == '+' ||
                       std::isspace(static_cast<unsigned char>(text[0])) ||
                       text.find_first_of("xX") != std::string::npos;
  char* end = nullptr;
  // Straight to the type asked for: through double, a float could be rounded twice.
  Float parsed = 0;
  if (!refused) {
    if constexpr (std::is_same_v<Float, float>) {
      parsed = std::strtof(text.c_str(), &end);
    } else if constexpr (std::is_same_v<Float, double>) {
      parsed = std::strtod(text.c_str(), &end);
    } else {
      parsed = std::strtold(text.c_str(), &end);
    }
  }
  if (refused || end == text.c_str()) return {first, std::errc::invalid_argument};
  value = parsed;
  return {first + (end - text.c_str()), std::errc()};
}

}  // namespace std
