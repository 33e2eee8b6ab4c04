#pragma once
// The three kinds of value a settings key can hold. The variant's order is the kind's order.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace bp {

enum class StoredKind { Int, Float, Text };

using StoredValue = std::variant<std::int32_t, float, std::string>;

// Every key's value, as a store holds them in memory.
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

inline StoredKind KindOf(const StoredValue& value) {
  return static_cast<StoredKind>(value.index());
}

// The value when it is present and of kind T, else the fallback.
template <typename T>
T ValueOr(const std::optional<StoredValue>& value, T fallback) {
  if (!value) return fallback;
  if (const T* held = std::get_if<T>(&*value)) return *held;
  return fallback;
}

}  // namespace bp
