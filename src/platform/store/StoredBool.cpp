/*
 * Keeps flags and lists of flags on top of the settings store's integer and text calls. The list
 * getter asks for the key's kind before it reads, so a missing key stays silent while a wrong kind
 * or malformed text is logged. The encoder and decoder touch no store and undo each other.
 */
#include "platform/store/StoredBool.h"

#include "platform/engine/Log.h"

namespace bp {

bool GetStoredBool(const SettingsStore& store, std::string_view key, bool fallback) {
  // A missing key reads as the fallback's own encoding, so one read answers both cases.
  return store.GetInt(key, fallback ? 1 : 0) == 1;
}

bool SetStoredBool(SettingsStore& store, std::string_view key, bool value) {
  return store.SetInt(key, value ? 1 : 0);
}

std::vector<bool> GetStoredBoolArray(const SettingsStore& store, std::string_view key) {
  const std::optional<StoredKind> kind = store.KindOf(key);
  if (!kind) return {};
  std::optional<std::vector<bool>> decoded;
  // An Int or Float value leaves decoded empty, so it ends in the same error path as text that
  // fails to decode.
  if (*kind == StoredKind::Text) decoded = DecodeBoolArray(store.GetString(key));
  if (!decoded) {
    Log::Error("Settings key \"{}\" does not hold a list of flags; reading it as empty", key);
    return {};
  }
  return *std::move(decoded);
}

bool SetStoredBoolArray(SettingsStore& store, std::string_view key,
                        const std::vector<bool>& value) {
  return store.SetString(key, EncodeBoolArray(value));
}

std::string EncodeBoolArray(const std::vector<bool>& value) {
  std::string text;
  // Room for n digits and n - 1 commas, with one character to spare.
  text.reserve(value.size() * 2);
  for (const bool element : value) {
    if (!text.empty()) text += ',';
    text += element ? '1' : '0';
  }
  return text;
}

std::optional<std::vector<bool>> DecodeBoolArray(std::string_view text) {
  std::vector<bool> value;
  if (text.empty()) return value;
  // Strictly "d,d,...,d": odd length, digits at even positions, commas between.
  if (text.size() % 2 == 0) return std::nullopt;
  // The digit count: "1,0,0" has 5 characters, and 5 / 2 + 1 = 3 flags.
  value.reserve(text.size() / 2 + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i % 2 == 1) {
      if (c != ',') return std::nullopt;
    } else if (c == '0' || c == '1') {
      value.push_back(c == '1');
    } else {
      return std::nullopt;
    }
  }
  return value;
}

}  // namespace bp
