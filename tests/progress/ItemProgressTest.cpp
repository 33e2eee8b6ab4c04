/*
 * Drives the saved unlock state of weapons and outfits through GameDataX and checks both its
 * answers and the raw entries in the in-memory store. Tests that need items build a catalogue
 * first, because the fixture starts without one, then change the state and read it back. Weapons
 * share one array with a flag per catalogue position and have a separate trial entry by name.
 * Outfits have a percentage entry each, beside one saved highest index.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"

namespace {

using bp::test::ProgressFixture;
using Progress = GameDataX::WeaponProgress;
using Outfits = GameDataX::OutfitProgress;
namespace Keys = SettingsKeys;

class ItemProgressTest : public ProgressFixture {
 protected:
  // Turns the weapons into catalogue positions and keeps their order, so that a test can compare
  // against a plain list.
  std::vector<int> NextTwoIndexes() {
    std::vector<int> indexes;
    for (const Weapon* weapon : Progress::NextTwoWeaponsToUnlock())
      indexes.push_back(weapon->Index());
    return indexes;
  }
};

TEST_F(ItemProgressTest, FirstStartUnlocksOnlyTheStartingWeapon) {
  // No catalogue exists here: the array gets its length from kUnlockSlots, not from the number of
  // weapons.
  Progress::CreateUnlocksIfAbsent();
  std::vector<bool> expected(Progress::kUnlockSlots, false);
  expected[0] = true;
  EXPECT_EQ(GameDataX::Get(Keys::UnlockedWeapons), expected);
  // Present already: left alone.
  GameDataX::Set(Keys::UnlockedWeapons, std::vector<bool>{true, true});
  Progress::CreateUnlocksIfAbsent();
  // The default array reaches at least slot 3, so a length of two shows that the second call did
  // not rewrite it.
  EXPECT_EQ(GameDataX::Get(Keys::UnlockedWeapons).size(), 2u);
}

TEST_F(ItemProgressTest, UnlockingAWeaponSetsItsFlagAndTheNewUnlockNotice) {
  const WeaponContainer& weapons = Weapons(5);
  Progress::CreateUnlocksIfAbsent();
  Progress::UnlockWeapon(*weapons.weapons[3]);
  EXPECT_TRUE(Progress::IsWeaponUnlocked(*weapons.weapons[3]));
  EXPECT_FALSE(Progress::IsWeaponUnlocked(2));
  EXPECT_TRUE(Progress::NewUnlockWaiting());
  // Slots run from 0 to kUnlockSlots - 1, so the count itself is the first index past the end.
  // Both bad indexes must answer false instead of reading outside the array.
  EXPECT_FALSE(Progress::IsWeaponUnlocked(Progress::kUnlockSlots));
  EXPECT_FALSE(Progress::IsWeaponUnlocked(-1));
}

TEST_F(ItemProgressTest, AWeaponWithoutAFlagIsNotUnlocked) {
  const WeaponContainer& weapons = Weapons(3);
  // Three weapons but two flags, so weapon 2 lies just past the end. Unlocking it must neither
  // grow the array nor raise the notice.
  GameDataX::Set(Keys::UnlockedWeapons, std::vector<bool>{true, false});
  Progress::UnlockWeapon(*weapons.weapons[2]);
  EXPECT_EQ(GameDataX::Get(Keys::UnlockedWeapons), (std::vector<bool>{true, false}));
  EXPECT_FALSE(Progress::NewUnlockWaiting());
  EXPECT_EQ(log->Count(bp::LogLevel::Error, "Cannot unlock weapon \"Weapon 2\""), 1);
}

TEST_F(ItemProgressTest, AnUndecodableUnlockArrayReadsAsAllLocked) {
  Weapons(2);
  store.SetString("unlockedWeapons", "not flags");
  EXPECT_FALSE(Progress::IsWeaponUnlocked(0));
  // Weapons 0 and 1 both read as locked, yet neither is offered as next: callers have to cope with
  // an empty list.
  EXPECT_TRUE(Progress::NextTwoWeaponsToUnlock().empty());
  EXPECT_GE(log->Count(bp::LogLevel::Error, "unlockedWeapons"), 1);
}

TEST_F(ItemProgressTest, NextTwoWeaponsAreTheFirstLockedOnes) {
  Weapons(5);
  // The locked positions are 1, 3 and 4; the search goes from the front and stops after two.
  GameDataX::Set(Keys::UnlockedWeapons, std::vector<bool>{true, false, true, false, false});
  EXPECT_EQ(NextTwoIndexes(), (std::vector<int>{1, 3}));
  GameDataX::Set(Keys::UnlockedWeapons, std::vector<bool>(5, true));
  EXPECT_TRUE(NextTwoIndexes().empty());
}

TEST_F(ItemProgressTest, FlagsBeyondASmallCatalogueYieldTheStartingWeapon) {
  Weapons(2);
  Progress::CreateUnlocksIfAbsent();
  // Both weapons are unlocked, so the first locked flags are 2 and 3. No weapon stands there, and
  // each turns into weapon 0, which keeps the result at two entries.
  GameDataX::Set(Keys::UnlockedWeapons, [] {
    std::vector<bool> flags(Progress::kUnlockSlots, false);
    flags[0] = flags[1] = true;
    return flags;
  }());
  EXPECT_EQ(NextTwoIndexes(), (std::vector<int>{0, 0}));
}

TEST_F(ItemProgressTest, TrialsAreKeptByWeaponName) {
  const WeaponContainer& weapons = Weapons(2);
  Progress::OnWeaponTried(*weapons.weapons[1]);
  EXPECT_TRUE(Progress::IsWeaponTried(*weapons.weapons[1]));
  EXPECT_FALSE(Progress::IsWeaponTried(*weapons.weapons[0]));
  // The key is the prefix "isTried" followed by the weapon's name, so renaming a weapon loses its
  // trial.
  EXPECT_EQ(store.GetInt("isTriedWeapon 1"), 1);
}

TEST_F(ItemProgressTest, UnlockPercentageClampsOnWriteAndRead) {
  Outfits(3);
  Outfits::SetUnlockPercentageOfNext(140.0f);
  EXPECT_FLOAT_EQ(store.GetFloat("clothUnlock1"), 100.0f);
  EXPECT_TRUE(Outfits::IsOutfitUnlocked(*Outfits::NextOutfitToUnlock()));
  // Written straight to the store, past the clamping setter, so the read has to turn -5 into 0 by
  // itself.
  store.SetFloat("clothUnlock1", -5.0f);
  EXPECT_FLOAT_EQ(Outfits::UnlockPercentageOfNext(), 0.0f);
}

TEST_F(ItemProgressTest, UnlockingAnOutfitOnlyRaisesTheHighestIndex) {
  const OutfitContainer& outfits = Outfits(4);
  Outfits::SetOutfitUnlocked(*outfits.outfits[2]);
  // Outfit 1 comes after outfit 2, so the highest index stays at 2 while outfit 1 still gets its
  // own 100 percent.
  Outfits::SetOutfitUnlocked(*outfits.outfits[1]);
  EXPECT_EQ(Outfits::MaxUnlockedOutfitIndex(), 2);
  EXPECT_TRUE(Outfits::NewUnlockWaiting());
  EXPECT_FLOAT_EQ(store.GetFloat("clothUnlock1"), 100.0f);
  // Everything up to the last: the next outfit stays the last one.
  Outfits::SetOutfitUnlocked(*outfits.outfits[3]);
  EXPECT_EQ(Outfits::NextOutfitToUnlock(), outfits.outfits[3].get());
}

TEST_F(ItemProgressTest, ClearingOutfitDataKeepsTheHighestAndWornIndexes) {
  const OutfitContainer& outfits = Outfits(3);
  for (const auto& outfit : outfits.outfits) {
    Outfits::SetOutfitUnlocked(*outfit);
    Outfits::SetOutfitClaimed(*outfit);
  }
  GameDataX::PlayerData::SetCurrentOutfitIndex(2);
  Outfits::ClearOutfitData();
  for (const auto& outfit : outfits.outfits) {
    EXPECT_FALSE(Outfits::IsOutfitUnlocked(*outfit));
    EXPECT_FALSE(Outfits::IsOutfitClaimed(*outfit));
    // The entries are removed, not set to zero. The highest index survives, so it can name an
    // outfit that reads as locked.
    EXPECT_FALSE(store.HasKey("clothUnlock" + std::to_string(outfit->index)));
  }
  EXPECT_EQ(Outfits::MaxUnlockedOutfitIndex(), 2);
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfitIndex(), 2);
}

}  // namespace
