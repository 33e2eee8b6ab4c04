#pragma once
// The translation table: a tab-separated text whose first row is the header, "id" for the
// keys and one column per language named by its name ("English", "ChineseSimplified"),
// then one row per key. "\n" in a translation is a line break. A bad table throws
// content::DataError naming the row and the column (both counted from 1), e.g.
//   Strings.tsv: row 7, column 1: key "victory" repeats row 3

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdk/SystemLanguage.h"

namespace Core::Localization {

class TranslationTable {
 public:
  // Throws content::DataError for a table that would show keys or garbage to the player.
  static TranslationTable Parse(std::string_view name, std::string_view text);

  bool HasLanguage(bp::sdk::SystemLanguage language) const;
  const std::vector<bp::sdk::SystemLanguage>& Languages() const { return languages_; }
  // Keys in table order.
  const std::vector<std::string>& Keys() const { return keys_; }
  bool HasKey(std::string_view key) const;
  // The key's translation with line breaks made; empty when the cell is empty; nothing
  // when the table lacks the key or the language.
  std::optional<std::string> Find(std::string_view key, bp::sdk::SystemLanguage language) const;

 private:
  std::vector<bp::sdk::SystemLanguage> languages_;  // by column after "id"
  std::vector<std::string> keys_;
  std::unordered_map<std::string, std::vector<std::string>> rows_;
};

}  // namespace Core::Localization
