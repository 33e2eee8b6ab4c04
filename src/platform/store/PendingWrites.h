#pragma once
// Changes the file-backed store failed to save (a full disk, a read-only folder). They are
// kept here so that the game still sees them for the rest of the run; they take precedence
// over what the file holds.

#include "platform/store/StoredValue.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bp {

class PendingWrites {
 public:
  // What the run should see for a key the file may disagree on.
  enum class Override { None, Deleted, Value };
  struct Entry {
    Override override = Override::None;
    const StoredValue* value = nullptr;
  };

  Entry Find(std::string_view key) const;
  void KeepValue(std::string_view key, StoredValue value);
  void KeepDeleted(std::string_view key);
  // The file now agrees with the run on this key.
  void Forget(std::string_view key);
  // Every key is gone for this run; keysInFile are those the file still holds.
  void KeepAllDeleted(const std::vector<std::string>& keysInFile);
  void Clear() { entries_.clear(); }
  // Lays the changes the file lacks over values read from it.
  void ApplyTo(StoredValues& values) const;
  bool Empty() const { return entries_.empty(); }

 private:
  // An empty optional marks a deletion the file did not take.
  std::map<std::string, std::optional<StoredValue>, std::less<>> entries_;
};

}  // namespace bp
