// The one list of settings keys: it holds every key the sources declare, no stored name
// belongs to two of its keys, and each key's absent value passes its rule.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "progress/SettingsKeyList.h"

namespace {

namespace Keys = SettingsKeys;

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// "Key<V>" of "SettingsKeys::Key<V>": the type's name without its namespaces.
std::string WithoutNamespaces(const std::string& type) {
  const std::size_t colons = type.rfind("::", type.find('<'));
  return colons == std::string::npos ? type : type.substr(colons + 2);
}

// The stored names of the settings keys `source` declares: `constexpr Key<...> Name{"name"`
// and `constexpr BoolArrayKey Name{"name"`.
void AddDeclaredNames(const std::string& source, std::set<std::string>& names) {
  std::istringstream words(source);
  for (std::string word; words >> word;) {
    if (word != "constexpr") continue;
    std::string type, rest;
    words >> type;
    type = WithoutNamespaces(type);
    if (!type.starts_with("Key<") && !type.starts_with("SettingKey<") && type != "BoolArrayKey") {
      continue;
    }
    std::getline(words, rest, '"');
    rest.erase(rest.find_last_not_of(" \t\n") + 1);
    if (!rest.ends_with("{")) continue;
    std::string name;
    std::getline(words, name, '"');
    names.insert(name);
  }
}

// Every key declared in the game's sources, wherever it is declared.
std::set<std::string> DeclaredNames() {
  std::set<std::string> names;
  const char* root = std::getenv("BP_SOURCE_DIR");
  if (!root) return names;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / "src")) {
    const auto extension = entry.path().extension();
    if (extension == ".h" || extension == ".cpp") AddDeclaredNames(Read(entry.path()), names);
  }
  return names;
}

TEST(SettingsKeyListTest, ListsEveryKeyTheSourcesDeclareAndNoOther) {
  const std::set<std::string> declared = DeclaredNames();
  ASSERT_FALSE(declared.empty()) << "BP_SOURCE_DIR must point at the sources";
  std::set<std::string> listed;
  for (const Keys::ListedKey& key : Keys::kAllKeys) listed.emplace(key.Name());
  for (const std::string& name : declared) {
    EXPECT_TRUE(listed.contains(name)) << "\"" << name << "\" is missing from kAllKeys";
  }
  for (const std::string& name : listed) {
    EXPECT_TRUE(declared.contains(name)) << "\"" << name << "\" is listed but not declared";
  }
}

// A second entry under one name, or a whole name that a prefixed key also makes, would let
// two keys read and write one stored value.
TEST(SettingsKeyListTest, NoStoredNameBelongsToTwoKeys) {
  for (const Keys::ListedKey& a : Keys::kAllKeys) {
    for (const Keys::ListedKey& b : Keys::kAllKeys) {
      if (&a == &b) continue;
      EXPECT_NE(a.Name(), b.Name());
      if (a.shape == Keys::Shape::Whole) {
        EXPECT_FALSE(b.Makes(a.Name()))
            << "\"" << a.Name() << "\" is also made by \"" << b.Name() << "\"";
      }
    }
  }
}

// Whether a missing key reads as a value its own rule accepts.
bool AbsentPassesItsRule(const Keys::ListedKey& listed) {
  return std::visit(
      [](const auto* key) {
        using K = std::decay_t<decltype(*key)>;
        if constexpr (std::is_same_v<K, Keys::BoolArrayKey> || std::is_same_v<K, Keys::Key<bool>>) {
          return true;
        } else if constexpr (std::is_same_v<K, Keys::Key<std::string_view>>) {
          return !key->rule.nonEmpty || !key->absent.empty();
        } else {
          return key->rule.min <= key->absent && key->absent <= key->rule.max;
        }
      },
      listed.key);
}

TEST(SettingsKeyListTest, EveryKeysAbsentValuePassesItsRule) {
  for (const Keys::ListedKey& listed : Keys::kAllKeys) {
    EXPECT_TRUE(AbsentPassesItsRule(listed)) << listed.Name();
  }
}

}  // namespace
