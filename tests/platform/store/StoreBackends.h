#pragma once
// The two backends, made the same way, so one test body runs over both.

#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <memory>

namespace bp::test {

struct MemoryBackend {
  std::unique_ptr<SettingsStore> Make() { return std::make_unique<MemorySettingsStore>(); }
};

struct SqliteBackend {
  TempDir folder;
  std::unique_ptr<SettingsStore> Make() {
    return SqliteSettingsStore::Open(folder.Path() / "settings.db");
  }
};

}  // namespace bp::test
