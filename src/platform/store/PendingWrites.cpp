/*
 * Remembers, per key, the value or deletion that the file did not take. A later change to the same
 * key replaces the earlier one.
 */
#include "platform/store/PendingWrites.h"

namespace bp {

PendingWrites::Entry PendingWrites::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return {};
  if (!found->second) return {Override::Deleted, nullptr};
  // Points into the map, so it holds only until this key is changed or forgotten.
  return {Override::Value, &*found->second};
}

void PendingWrites::KeepValue(std::string_view key, StoredValue value) {
  entries_.insert_or_assign(std::string(key), std::optional<StoredValue>(std::move(value)));
}

void PendingWrites::KeepDeleted(std::string_view key) {
  entries_.insert_or_assign(std::string(key), std::optional<StoredValue>());
}

void PendingWrites::Forget(std::string_view key) {
  const auto found = entries_.find(key);
  if (found != entries_.end()) entries_.erase(found);
}

// Pending values are dropped first. Keys that existed only here then need no mark, since the file
// has nothing to hide for them.
void PendingWrites::KeepAllDeleted(const std::vector<std::string>& keysInFile) {
  Clear();
  for (const std::string& key : keysInFile) KeepDeleted(key);
}

void PendingWrites::ApplyTo(StoredValues& values) const {
  for (const auto& [key, value] : entries_) {
    if (value) {
      values.insert_or_assign(key, *value);
    } else {
      values.erase(key);
    }
  }
}

}  // namespace bp
