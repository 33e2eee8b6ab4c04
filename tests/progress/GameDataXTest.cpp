/*
 * Checks the typed accessors over the key-value store of player data: their defaults, the limits
 * they apply when writing, and the keys they use. Tests write through an accessor and read back
 * either through another accessor or straight from the store, which also pins the stored format.
 * Some values depend on objects in the scene, such as the weapon and outfit catalogues, or on the
 * static map count.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ProgressFixture.h"

namespace {

using bp::test::ProgressFixture;
namespace Keys = SettingsKeys;

class GameDataXTest : public ProgressFixture {
 protected:
  // MapCount is static and outlives the fixture, so it is reset here to keep one test's value out
  // of the next, even when a test fails early.
  ~GameDataXTest() override { GameDataX::Constants::MapCount = 0; }
};

TEST_F(GameDataXTest, AFreshStoreReadsTheDefaults) {
  EXPECT_EQ(GameDataX::PlayerData::Money(), 0);
  EXPECT_EQ(GameDataX::PlayerData::PlayerName(), "Guest");
  EXPECT_EQ(GameDataX::Get(Keys::Weapon), 0);
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfitIndex(), 0);
  EXPECT_EQ(GameDataX::Statistics::GamesWon(), 0);
  EXPECT_TRUE(GameDataX::Get(Keys::SoundsOn));
  EXPECT_TRUE(GameDataX::Get(Keys::HapticOn));
  EXPECT_TRUE(GameDataX::Get(Keys::GdprAds));
  EXPECT_TRUE(GameDataX::Get(Keys::GdprAnalytics));
  EXPECT_EQ(GameDataX::Get(Keys::ShootingMode), 2);
  // Reading a default must not write it: the key is still absent after the read above returned 2.
  EXPECT_FALSE(GameDataX::Has(Keys::ShootingMode));
  EXPECT_TRUE(GameDataX::Get(Keys::UnlockedWeapons).empty());
}

TEST_F(GameDataXTest, AStoredBoolIsTheIntegerOneOrZero) {
  GameDataX::Constants::SetOverrideSpinToShoot(true);
  // The fallback of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(store.GetInt("overrideSpinToShoot", -1), 1);
  GameDataX::Constants::SetOverrideSpinToShoot(false);
  EXPECT_EQ(store.GetInt("overrideSpinToShoot", -1), 0);
  // Only exactly 1 reads as true.
  store.SetInt("overrideSpinToShoot", 2);
  EXPECT_FALSE(GameDataX::Constants::OverrideSpinToShoot());
}

TEST_F(GameDataXTest, MoneyWritesRefreshTheDisplays) {
  int refreshes = 0;
  const auto listener = GameDataX::PlayerData::MoneyChanged.AddListener([&] {
    ++refreshes;
    // Checked inside the listener, because a display that refreshes on this event needs the new
    // balance to be stored before it fires.
    EXPECT_EQ(GameDataX::PlayerData::Money(), 40);
  });
  GameDataX::PlayerData::SetMoney(40);
  // The event outlives this test and the listener holds a reference to a local counter, so leaving
  // it registered would dangle.
  GameDataX::PlayerData::MoneyChanged.RemoveListener(listener);
  EXPECT_EQ(refreshes, 1);
}

struct MoneyAddition {
  int balance;
  int amount;
  int result;
};

// The balance stays between 0 and the largest int. Adding 25 to kMax - 10 would overflow and gives
// kMax, while 40 - 100 gives 0 instead of a debt.
TEST_F(GameDataXTest, MoneyAdditionsSaturateInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const MoneyAddition cases[] = {{40, 25, 65},       {kMax - 10, 25, kMax},
                                 {kMax, kMax, kMax}, {40, -25, 15},
                                 {40, -100, 0},      {40, std::numeric_limits<int>::min(), 0}};
  for (const auto& [balance, amount, result] : cases) {
    GameDataX::PlayerData::SetMoney(balance);
    GameDataX::PlayerData::AddMoney(amount);
    EXPECT_EQ(GameDataX::PlayerData::Money(), result) << balance << " + " << amount;
  }
}

struct OutfitWrap {
  int outfits;
  int written;
  int stored;
};

// With 5 outfits, -1 wraps to 4 and 7 to 2, so stepping past either end lands on a valid outfit.
// C++'s own -1 % 5 is -1, so a bare remainder would not do. With no catalogue there is nothing to
// wrap by: negatives become 0 and 7 is kept.
TEST_F(GameDataXTest, OutfitIndexWritesWrapIntoTheCatalogue) {
  const OutfitWrap cases[] = {{5, -1, 4}, {5, 7, 2}, {5, 3, 3}, {5, 5, 0}, {0, -1, 0}, {0, 7, 7}};
  for (const auto& [outfits, written, stored] : cases) {
    bp::GameObject* catalogue = outfits > 0 ? &Outfits(outfits).Owner() : nullptr;
    GameDataX::PlayerData::SetCurrentOutfitIndex(written);
    EXPECT_EQ(GameDataX::PlayerData::CurrentOutfitIndex(), stored)
        << written << " with " << outfits << " outfits";
    if (catalogue) {
      bp::Destroy(*catalogue);
      // Lets the destruction take effect, so the next case does not meet this catalogue.
      Step();
    }
  }
}

TEST_F(GameDataXTest, CurrentWeaponAndOutfitComeFromTheCatalogues) {
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon(), nullptr);
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfit(), nullptr);
  const WeaponContainer& weapons = Weapons(3);
  const OutfitContainer& outfits = Outfits(4);

  GameDataX::PlayerData::SetCurrentWeapon(*weapons.weapons[2]);
  // A weapon is stored as its position in the catalogue, so reordering the catalogue changes what
  // a saved index means.
  EXPECT_EQ(GameDataX::Get(Keys::Weapon), 2);
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon(), weapons.weapons[2].get());
  // An index with no weapon falls back to the starting one.
  GameDataX::Set(Keys::Weapon, 9);
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon(), weapons.weapons[0].get());

  GameDataX::PlayerData::SetCurrentOutfit(*outfits.outfits[1]);
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfit(), outfits.outfits[1].get());
}

TEST_F(GameDataXTest, MapsRotateWithFinishedTournaments) {
  GameDataX::Statistics::SetGamesFinished(7);
  GameDataX::Constants::MapCount = 3;
  // 7 finished games over 3 maps gives 7 % 3 = 1.
  EXPECT_EQ(GameDataX::PlayerData::CurrentMapIndex(), 1);
  GameDataX::Constants::MapCount = 0;
  // A map count of 0 returns the plain count instead of dividing by zero.
  EXPECT_EQ(GameDataX::PlayerData::CurrentMapIndex(), 7);
}

TEST_F(GameDataXTest, GamesWonNeverGoesBelowZeroAndIsLogged) {
  GameDataX::Statistics::SetGamesWon(-3);
  EXPECT_EQ(GameDataX::Statistics::GamesWon(), 0);
  GameDataX::Statistics::SetGamesWon(4);
  EXPECT_EQ(GameDataX::Statistics::GamesWon(), 4);
  // The log shows the clamped value, not the -3 that was passed in.
  EXPECT_TRUE(log->Contains("[Data] Games Won : 0"));
  EXPECT_TRUE(log->Contains("[Data] Games Won : 4"));
}

TEST_F(GameDataXTest, EachLevelCountsItsOwnRestarts) {
  GameDataX::Statistics::SetRestartCount(2);
  // The key ends in the number of games won, which is 0 in a fresh store. Winning a game therefore
  // moves on to a new counter that starts at 0 and leaves the old one in place.
  EXPECT_EQ(store.GetInt("restart_0"), 2);
  GameDataX::Statistics::SetGamesWon(1);
  EXPECT_EQ(GameDataX::Statistics::RestartCount(), 0);
  GameDataX::Statistics::SetRestartCount(GameDataX::Statistics::RestartCount() + 1);
  EXPECT_EQ(store.GetInt("restart_1"), 1);
  EXPECT_EQ(store.GetInt("restart_0"), 2);
}

// Pins the key strings, since renaming one would leave values saved under the old name unread.
// Finished games are stored under "playedGames". The four counters get different values so that
// two swapped keys would show.
TEST_F(GameDataXTest, CountersUseTheirOwnKeys) {
  using S = GameDataX::Statistics;
  S::SetGamesStarted(1);
  S::SetGamesFinished(2);
  S::SetRoundsPlayed(3);
  S::SetReviveCount(4);
  S::SetIsTheFirstGamePlayed(true);
  EXPECT_EQ(store.GetInt("startedGames"), 1);
  EXPECT_EQ(store.GetInt("playedGames"), 2);
  EXPECT_EQ(store.GetInt("playedRounds"), 3);
  EXPECT_EQ(store.GetInt("revive_count"), 4);
  EXPECT_EQ(store.GetInt("firstGamePlayed"), 1);
}

}  // namespace
