/*
 * Builds the typed reads on the backend's Load, fetching the value anew each time and passing it
 * with the caller's fallback to ValueOr.
 */
#include "platform/store/SettingsStore.h"

namespace bp {

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  return ValueOr(Load(key), fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  return ValueOr(Load(key), fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(Load(key), std::string(fallback));
}

std::optional<StoredKind> SettingsStore::KindOf(std::string_view key) const {
  const std::optional<StoredValue> value = Load(key);
  if (!value) return std::nullopt;
  // The qualifier is needed: inside this member the plain name finds the member itself.
  return bp::KindOf(*value);
}

}  // namespace bp
