#pragma once
// The game's persistent key-value settings: 32-bit signed integers, 32-bit floats and UTF-8
// texts by key. Values read back exactly (a float is bit-identical, NaN payloads included).
//
// A key holds one value of one kind. Writing a value of another kind replaces it; reading a
// key as a kind other than the one stored returns the caller's default, as a missing key does.
// Every write is visible to every later read at once. All access is from the main thread.
//
// Backends implement the four protected operations; the typed API is shared.

#include "platform/store/StoredValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bp {

class SettingsStore {
 public:
  SettingsStore() = default;
  virtual ~SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Reads: the stored value, or fallback when the key is missing or holds another kind.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return Load(key).has_value(); }
  // Whatever the key holds, of any kind; for readers that check what they got.
  std::optional<StoredValue> Value(std::string_view key) const { return Load(key); }
  // The kind the key holds; empty when it is missing.
  std::optional<StoredKind> KindOf(std::string_view key) const;

  // Writes return true once the change is saved. False means it could not be saved (the
  // error is logged); the change still holds for reads until the program ends.
  bool SetInt(std::string_view key, std::int32_t value) { return Save(key, StoredValue{value}); }
  bool SetFloat(std::string_view key, float value) { return Save(key, StoredValue{value}); }
  bool SetString(std::string_view key, std::string_view value) {
    return Save(key, StoredValue{std::string(value)});
  }
  bool DeleteKey(std::string_view key) { return Remove(key); }
  bool DeleteAll() { return RemoveAll(); }

 protected:
  virtual std::optional<StoredValue> Load(std::string_view key) const = 0;
  virtual bool Save(std::string_view key, StoredValue value) = 0;
  virtual bool Remove(std::string_view key) = 0;
  virtual bool RemoveAll() = 0;
};

}  // namespace bp
