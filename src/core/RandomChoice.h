#pragma once
// Random choices among the elements of a list, drawn from the play stream of bp::Random
// unless a caller that only picks a look passes another. Every element can come up, the last
// one included, with equal chance.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/engine/Random.h"

namespace Core::Utils::tamsel {

namespace ArrayExtensions {

// An element at a uniformly drawn index. An empty list is a programmer's mistake and throws
// std::out_of_range.
template <typename T>
const T& GetRandom(std::span<const T> elements, bp::RandomDraws draws = bp::Random::Play()) {
  if (elements.empty()) throw std::out_of_range("GetRandom: the list is empty");
  return elements[static_cast<std::size_t>(draws.Range(0, static_cast<int>(elements.size())))];
}

}  // namespace ArrayExtensions

namespace ListExtensions {

template <typename T>
const T& GetRandom(const std::vector<T>& elements, bp::RandomDraws draws = bp::Random::Play()) {
  return ArrayExtensions::GetRandom(std::span<const T>(elements), draws);
}

}  // namespace ListExtensions

// The values of an enumeration in declaration order, for RandomEnumValue. Specialise it
// beside the enumeration:
//   template <> struct EnumValues<Colour> { static constexpr std::array values{Colour::Red, ...};
//   };
template <typename E>
struct EnumValues;

namespace MiscUtils {

template <typename E>
E RandomEnumValue() {
  return ArrayExtensions::GetRandom(std::span<const E>(EnumValues<E>::values));
}

}  // namespace MiscUtils

namespace RandomizationUtils {

// A uniform choice among the integers of [rangeMin, rangeMax) left after removing the first
// occurrence of each value of `exclude`; 0 when none is left.
int RandomIntegerExcept(int rangeMin, int rangeMax, std::span<const int> exclude);

// Draws from [min, max) until the value differs from `exclude`; `exclude` must not be the only
// value of the range.
int RandomExcept(int min, int max, int exclude);

// A uniform choice among the elements that satisfy `condition`; none when none does.
template <typename T>
std::optional<T> RandomArrayElement(std::span<const T> elements,
                                    const std::function<bool(const T&)>& condition) {
  std::vector<std::size_t> qualifying;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (condition(elements[i])) qualifying.push_back(i);
  }
  if (qualifying.empty()) return std::nullopt;
  return elements[ListExtensions::GetRandom(qualifying)];
}

}  // namespace RandomizationUtils

namespace ArrayUtils {

// An index drawn with chance proportional to its integer weight. Weights must not be
// negative; an empty list is a programmer's mistake.
int RandomWeightedIndex(std::span<const int> weights);

}  // namespace ArrayUtils

}  // namespace Core::Utils::tamsel
