/*
 * Tries the file-backed store once the folder exists and otherwise hands back the in-memory one,
 * so a folder or database that cannot be opened still yields a store.
 */
#include "platform/store/OpenSettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"

namespace bp {

std::unique_ptr<SettingsStore> OpenSettingsStore(const DataFolder& folder) {
  if (folder.Create()) {
    if (auto store = SqliteSettingsStore::Open(folder.SettingsFile())) return store;
  }
  return MemoryFallbackStore();
}

std::unique_ptr<SettingsStore> MemoryFallbackStore() {
  Log::Error("Settings are kept in memory for this run only; progress will not be saved");
  return std::make_unique<MemorySettingsStore>();
}

}  // namespace bp
