/*
 * Checks the text form of bool arrays, ones and zeros joined by commas, and what the reading
 * helpers give when a stored value does not fit. Decoding is strict and returns nullopt, which the
 * array helper turns into an empty array and a logged error.
 */
#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/StoredBool.h"

#include <gtest/gtest.h>

namespace bp::test {
namespace {

TEST(BoolArrayEncoding, RoundTripsCountAndElements) {
  // The empty array must decode to an empty array, which is different from the nullopt of a failed
  // decode.
  const std::vector<std::vector<bool>> arrays = {
      {}, {false}, {true}, {true, false, false}, std::vector<bool>(22, true)};
  for (const std::vector<bool>& array : arrays) {
    const std::string text = EncodeBoolArray(array);
    EXPECT_EQ(DecodeBoolArray(text), array) << '"' << text << '"';
  }
  EXPECT_EQ(EncodeBoolArray({true, false, false}), "1,0,0");
}

TEST(BoolArrayEncoding, RejectsAnythingElse) {
  for (const char* text : {"1,", ",1", "1,,0", "2", "1;0", " 1,0", "1,0 ", "10", "true", "1,0,x"}) {
    EXPECT_EQ(DecodeBoolArray(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(StoredBoolArray, UndecodableValueReadsEmptyAndNamesTheKey) {
  MemorySettingsStore store;
  // One bad element spoils the whole value: the leading "1,0" is not kept.
  store.SetString("unlockedWeapons", "1,0,banana");
  store.SetInt("intInstead", 1);
  for (const char* key : {"unlockedWeapons", "intInstead"}) {
    ScopedLogCapture log;
    EXPECT_TRUE(GetStoredBoolArray(store, key).empty()) << key;
    EXPECT_EQ(log->Count(LogLevel::Error, key), 1) << key;
  }
}

TEST(StoredBool, OtherKindReadsAsTheDefault) {
  MemorySettingsStore store;
  store.SetFloat("flag", 1.0f);
  EXPECT_TRUE(GetStoredBool(store, "flag", true));
  EXPECT_FALSE(GetStoredBool(store, "flag", false));
}

}  // namespace
}  // namespace bp::test
