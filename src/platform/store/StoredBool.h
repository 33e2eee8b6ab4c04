#pragma once
// The two derived kinds the saved game uses on top of the store's own.
//
// A stored bool is an integer, 1 for true and 0 for false; it reads true only when the stored
// integer is exactly 1, so code that reads the same key as a plain integer agrees with it.
//
// A stored bool array is one text value, "1,0,0" (the empty text is the empty array), which
// keeps the element count and every element. Anything else under the key cannot be decoded:
// it reads as the empty array and logs an error naming the key.

#include "platform/store/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bp {

// Missing key, or a value that is not an integer: the fallback.
bool GetStoredBool(const SettingsStore& store, std::string_view key, bool fallback);
bool SetStoredBool(SettingsStore& store, std::string_view key, bool value);

// Missing key: empty. Undecodable value: empty, with an error logged.
std::vector<bool> GetStoredBoolArray(const SettingsStore& store, std::string_view key);
bool SetStoredBoolArray(SettingsStore& store, std::string_view key, const std::vector<bool>& value);

std::string EncodeBoolArray(const std::vector<bool>& value);
// Empty when the text is not an encoded array.
std::optional<std::vector<bool>> DecodeBoolArray(std::string_view text);

}  // namespace bp
