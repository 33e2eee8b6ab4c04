#pragma once
// A settings store that lives in memory only: for unit tests, and the last resort when no
// file can be written. Same semantics as the file-backed store; nothing survives the process.

#include "platform/store/SettingsStore.h"

namespace bp {

class MemorySettingsStore final : public SettingsStore {
 protected:
  std::optional<StoredValue> Load(std::string_view key) const override;
  bool Save(std::string_view key, StoredValue value) override;
  bool Remove(std::string_view key) override;
  bool RemoveAll() override;

 private:
  StoredValues values_;
};

}  // namespace bp
