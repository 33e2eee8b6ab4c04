/*
 * Keeps settings in an ordered map, where a save replaces the old value whatever its kind and each
 * write reports success, as no file is involved.
 */
#include "platform/store/MemorySettingsStore.h"

namespace bp {

std::optional<StoredValue> MemorySettingsStore::Load(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool MemorySettingsStore::Save(std::string_view key, StoredValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

bool MemorySettingsStore::Remove(std::string_view key) {
  const auto found = values_.find(key);
  // Removing a missing key is not an error.
  if (found != values_.end()) values_.erase(found);
  return true;
}

bool MemorySettingsStore::RemoveAll() {
  values_.clear();
  return true;
}

}  // namespace bp
