/*
 * Lets one test body check any backend and any kind of value. A round trip takes a case, passes it
 * to Write, reads the key back with Read under the kind of the written value, and compares the two
 * with SameBits.
 */
#pragma once
// Values that must come back exactly from every backend, and the typed calls that write and
// read them.

#include "platform/store/SettingsStore.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace bp::test {

struct StoreCase {
  std::string name;
  std::string key;
  StoredValue value;
};

// The keys are all different, so every case can sit in one store at the same time without
// overwriting another.
inline std::vector<StoreCase> RoundTripCases() {
  using Int = std::numeric_limits<std::int32_t>;
  using Float = std::numeric_limits<float>;
  // The NaNs are built from bit patterns because their payload and quiet bit must be exact. The
  // text with a NUL passes its length, 3, since a plain C string would end after "a".
  return {
      {"int zero", "money", std::int32_t{0}},
      {"int negative", "gamesWon", std::int32_t{-1}},
      {"int min", "min", Int::min()},
      {"int max", "max", Int::max()},
      {"float one and a half", "clothUnlock3", 1.5f},
      {"float negative zero", "negZero", -0.0f},
      {"float smallest subnormal", "denorm", Float::denorm_min()},
      {"float smallest normal", "fmin", Float::min()},
      {"float max", "fmax", Float::max()},
      {"float lowest", "flow", Float::lowest()},
      {"float infinity", "inf", Float::infinity()},
      {"float minus infinity", "ninf", -Float::infinity()},
      {"float quiet NaN with payload", "qnan", std::bit_cast<float>(0x7fc12345u)},
      {"float signalling NaN", "snan", std::bit_cast<float>(0x7f800001u)},
      {"float negative NaN", "nnan", std::bit_cast<float>(0xffc00000u)},
      {"text empty", "emptyText", std::string()},
      {"text plain", "playerName", std::string("Guest")},
      {"text UTF-8", "nameUtf8", std::string("Гость 玩家 🎉")},
      {"text with NUL inside", "nul", std::string("a\0b", 3)},
      {"text SQL-like", "sql", std::string("'); DROP TABLE settings; --")},
      {"text long", "long", std::string(100000, 'x')},
      {"key empty", "", std::int32_t{7}},
      {"key with quotes", "it's \"quoted\"", std::int32_t{8}},
      {"key UTF-8", "ключ键", 2.25f},
  };
}

// Returns the setter's own answer, so a refused write shows up as false.
inline bool Write(SettingsStore& store, const std::string& key, const StoredValue& value) {
  switch (KindOf(value)) {
    case StoredKind::Int:
      return store.SetInt(key, std::get<std::int32_t>(value));
    case StoredKind::Float:
      return store.SetFloat(key, std::get<float>(value));
    case StoredKind::Text:
      return store.SetString(key, std::get<std::string>(value));
  }
  return false;
}

// Reads the key as the given kind, with a fallback that no case stores.
inline StoredValue Read(const SettingsStore& store, const std::string& key, StoredKind kind) {
  // A missing key gives the fallback, so a lost "int zero" reads as 123456 and fails, where a
  // fallback of 0 would hide the loss.
  switch (kind) {
    case StoredKind::Int:
      return store.GetInt(key, 123456);
    case StoredKind::Float:
      return store.GetFloat(key, 654.321f);
    case StoredKind::Text:
      return store.GetString(key, "fallback");
  }
  return {};
}

// Equal bit for bit, so NaN equals itself and -0 differs from 0.
inline bool SameBits(const StoredValue& a, const StoredValue& b) {
  // Values of different kinds differ even when numerically equal, such as int 1 and float 1.0. It
  // also guarantees that b holds a float when a does.
  if (a.index() != b.index()) return false;
  if (const auto* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace bp::test
