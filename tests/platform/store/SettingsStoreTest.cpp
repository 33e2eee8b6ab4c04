/*
 * Runs one set of tests against both the memory and the SQLite backend, so the two must behave
 * alike through the SettingsStore interface. The fixture makes a new store for each test. Values
 * go in and out through the shared Write and Read helpers, which pick the access by kind. The last
 * tests cover booleans and boolean arrays stored on top of the plain kinds.
 */
#include "StoreBackends.h"
#include "StoreCases.h"
#include "platform/store/StoredBool.h"

#include <gtest/gtest.h>

namespace bp::test {
namespace {

template <typename Backend>
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = backend_.Make();
    // A fatal failure in SetUp keeps the test body from running, so Store() is never called on a
    // null pointer.
    ASSERT_NE(store_, nullptr);
  }
  SettingsStore& Store() { return *store_; }

 private:
  // Declared before the store because members are destroyed in reverse order: the store goes
  // first, while its backend still exists.
  Backend backend_;
  std::unique_ptr<SettingsStore> store_;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(SettingsStoreTest, Backends);

TYPED_TEST(SettingsStoreTest, EveryValueReadsBackExactly) {
  // The base class depends on the backend type, so its members are found only through this->.
  SettingsStore& store = this->Store();
  for (const StoreCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Write(store, c.key, c.value));
    EXPECT_TRUE(store.HasKey(c.key));
    EXPECT_EQ(store.KindOf(c.key), KindOf(c.value));
    // A plain == on floats would reject a NaN that came back intact and accept 0.0 in place of
    // -0.0.
    EXPECT_TRUE(SameBits(Read(store, c.key, KindOf(c.value)), c.value));
  }
}

TYPED_TEST(SettingsStoreTest, MissingKeyReadsAsTheDefault) {
  SettingsStore& store = this->Store();
  EXPECT_FALSE(store.HasKey("money"));
  EXPECT_EQ(store.KindOf("money"), std::nullopt);
  EXPECT_EQ(store.GetInt("money", 5), 5);
  EXPECT_EQ(store.GetFloat("money", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("playerName", "Guest"), "Guest");
}

TYPED_TEST(SettingsStoreTest, WritingAnotherKindReplacesTheValue) {
  SettingsStore& store = this->Store();
  // Neighbouring values differ in kind, so each write has to replace the kind as well; the last
  // one returns to the first kind.
  const StoredValue sequence[] = {std::int32_t{42}, 0.5f, std::string("text"), std::int32_t{-3}};
  for (const StoredValue& value : sequence) {
    SCOPED_TRACE(testing::Message() << "kind " << value.index());
    ASSERT_TRUE(Write(store, "key", value));
    EXPECT_EQ(store.KindOf("key"), KindOf(value));
    for (const StoredKind other : {StoredKind::Int, StoredKind::Float, StoredKind::Text}) {
      const StoredValue read = Read(store, "key", other);
      // The fallbacks of Read, since the key holds another kind.
      if (other == KindOf(value)) {
        EXPECT_TRUE(SameBits(read, value));
      } else {
        // Asking for the wrong kind must look the same as asking for a key that was never written.
        EXPECT_TRUE(SameBits(read, Read(store, "absent", other)));
      }
    }
  }
}

TYPED_TEST(SettingsStoreTest, DeleteKeyRemovesOnlyThatKey) {
  SettingsStore& store = this->Store();
  store.SetInt("a", 1);
  store.SetString("b", "two");
  EXPECT_TRUE(store.DeleteKey("a"));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", -1), -1);
  EXPECT_EQ(store.GetString("b"), "two");
  // Deleting a key that is not there is a success, not an error.
  EXPECT_TRUE(store.DeleteKey("never-written"));
}

TYPED_TEST(SettingsStoreTest, DeleteAllEmptiesTheStore) {
  SettingsStore& store = this->Store();
  for (const StoreCase& c : RoundTripCases()) Write(store, c.key, c.value);
  EXPECT_TRUE(store.DeleteAll());
  for (const StoreCase& c : RoundTripCases()) EXPECT_FALSE(store.HasKey(c.key)) << c.name;
  // The emptied store must still accept writes.
  EXPECT_TRUE(store.SetInt("money", 3));
  EXPECT_EQ(store.GetInt("money"), 3);
}

TYPED_TEST(SettingsStoreTest, StoredBoolIsTheIntegerOneOrZero) {
  SettingsStore& store = this->Store();
  EXPECT_TRUE(GetStoredBool(store, "settings_isSoundsOn", true));
  EXPECT_FALSE(GetStoredBool(store, "settings_isSoundsOn", false));
  SetStoredBool(store, "settings_isSoundsOn", true);
  EXPECT_EQ(store.GetInt("settings_isSoundsOn"), 1);
  EXPECT_TRUE(GetStoredBool(store, "settings_isSoundsOn", false));
  SetStoredBool(store, "settings_isSoundsOn", false);
  // The fallback 9 tells a stored 0 from a missing key.
  EXPECT_EQ(store.GetInt("settings_isSoundsOn", 9), 0);
  EXPECT_FALSE(GetStoredBool(store, "settings_isSoundsOn", true));
  // Only exactly 1 is true.
  store.SetInt("settings_isSoundsOn", 2);
  // The fallback true applies only when the key is missing; a stored 2 reads as false.
  EXPECT_FALSE(GetStoredBool(store, "settings_isSoundsOn", true));
}

TYPED_TEST(SettingsStoreTest, StoredBoolArrayRoundTrips) {
  SettingsStore& store = this->Store();
  EXPECT_TRUE(GetStoredBoolArray(store, "unlockedWeapons").empty());
  // Setting the first and last of 22 entries would expose a shifted order or a lost end, and
  // comparing vectors also checks the length.
  std::vector<bool> weapons(22, false);
  weapons[0] = true;
  weapons[21] = true;
  ASSERT_TRUE(SetStoredBoolArray(store, "unlockedWeapons", weapons));
  EXPECT_EQ(GetStoredBoolArray(store, "unlockedWeapons"), weapons);
}

}  // namespace
}  // namespace bp::test
