#pragma once
// Key-value pairs as editor lists hold them, and the table built from such a list.

#include <map>
#include <span>
#include <stdexcept>

namespace Core::Utils::tamsel {

template <typename T1, typename T2>
struct Pair {
  T1 Item1{};
  T2 Item2{};
};

namespace PairExtensions {

// A repeated key is a data mistake: std::invalid_argument.
template <typename T1, typename T2>
std::map<T1, T2> ToDictionary(std::span<const Pair<T1, T2>> pairs) {
  std::map<T1, T2> table;
  for (const auto& pair : pairs) {
    if (!table.emplace(pair.Item1, pair.Item2).second) {
      throw std::invalid_argument("ToDictionary: a key appears twice");
    }
  }
  return table;
}

}  // namespace PairExtensions
}  // namespace Core::Utils::tamsel
