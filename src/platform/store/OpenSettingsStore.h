#pragma once
// The store the game runs on: the SQLite file in the data folder, or, when no file can be
// opened or created there, an in-memory store (logged; progress then lasts one run).

#include "platform/store/DataFolder.h"
#include "platform/store/SettingsStore.h"

#include <memory>

namespace bp {

std::unique_ptr<SettingsStore> OpenSettingsStore(const DataFolder& folder);
// The last resort, for a caller that already knows no folder can be had (logged).
std::unique_ptr<SettingsStore> MemoryFallbackStore();

}  // namespace bp
