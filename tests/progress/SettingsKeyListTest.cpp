// The one list of settings keys: it holds every key the table declares, no stored name
// belongs to two of its keys, each key's absent value passes its rule, and GameDataX
// refuses a key that is not on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "ProgressFixture.h"
#include "progress/SettingsKeyList.h"

namespace {

namespace Keys = SettingsKeys;

std::string ReadSource(const std::string& path) {
  const char* root = std::getenv("BP_SOURCE_DIR");
  if (!root) return {};
  std::ifstream file(std::string(root) + "/" + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The stored names of the keys SettingsKeys.h declares: `constexpr Key<...> Name{"name"` and
// `constexpr BoolArrayKey Name{"name"`.
std::set<std::string> DeclaredNames() {
  const std::string header = ReadSource("src/progress/SettingsKeys.h");
  std::set<std::string> names;
  std::istringstream words(header);
  for (std::string word; words >> word;) {
    if (word != "constexpr") continue;
    std::string type, rest;
    words >> type;
    if (!type.starts_with("Key<") && type != "BoolArrayKey") continue;
    std::getline(words, rest, '"');
    rest.erase(rest.find_last_not_of(" \t\n") + 1);
    if (!rest.ends_with("{")) continue;
    std::string name;
    std::getline(words, name, '"');
    names.insert(name);
  }
  return names;
}

TEST(SettingsKeyListTest, ListsEveryKeyTheTableDeclaresAndNoOther) {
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

struct ListedCase {
  const char* what;
  bool listed;
  bool expected;
};

TEST(SettingsKeyListTest, AKeyIsListedUnderItsNameKindAndShape) {
  using Keys::IsListed;
  using Keys::Key;
  const ListedCase cases[] = {
      {"a whole key", IsListed<Key<std::int32_t>>("money", false), true},
      {"a whole key of another kind", IsListed<Key<bool>>("money", false), false},
      {"a whole key built with a suffix", IsListed<Key<std::int32_t>>("money1", true), false},
      {"a prefix key built", IsListed<Key<bool>>("isTriedRifle", true), true},
      {"a prefix key read whole", IsListed<Key<bool>>("isTriedRifle", false), false},
      {"a suffix key built", IsListed<Key<std::int32_t>>("House_max_level", true), true},
      {"a bool array", IsListed<Keys::BoolArrayKey>("unlockedWeapons", false), true},
      {"a name nowhere on the list", IsListed<Key<float>>("Assists", false), false},
  };
  for (const ListedCase& c : cases) EXPECT_EQ(c.listed, c.expected) << c.what;
}

class GameDataXListTest : public bp::test::ProgressFixture {};

TEST_F(GameDataXListTest, AKeyMissingFromTheListStopsTheProgram) {
  constexpr Keys::Key<std::int32_t> unlisted{"coins", 0};
  EXPECT_DEATH(GameDataX::Get(unlisted), "every settings key is on the list");
  EXPECT_DEATH(GameDataX::Set(unlisted, 3), "every settings key is on the list");
  EXPECT_DEATH(GameDataX::Has(Keys::WithSuffix(Keys::Money, 2)),
               "every settings key is on the list");
}

}  // namespace
