/*
 * Checks cost, name look-up and trial choice on a catalogue of five weapons. A weapon's position
 * ties its cost and index together, and the trial choice also depends on saved trials, unlocks and
 * games won.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"

namespace bp::test {
namespace {

class WeaponContainerTest : public ProgressFixture {
 protected:
  // The base fixture has installed the store by now, which CreateUnlocksIfAbsent below needs for
  // writing its flags.
  WeaponContainerTest() : catalogue(Weapons(5)) {
    catalogue.costs = {0, 250, 500, 750, 1000};
    GameDataX::WeaponProgress::CreateUnlocksIfAbsent();
  }
  const Weapon& At(int i) { return *catalogue.weapons[static_cast<std::size_t>(i)]; }

  WeaponContainer& catalogue;
};

TEST_F(WeaponContainerTest, CostFollowsTheCataloguePosition) {
  EXPECT_EQ(At(3).Cost(), 750);
  EXPECT_EQ(At(3).Index(), 3);
  const Weapon stranger;
  // A weapon outside the catalogue has index -1, which must lead to cost 0 and not to a read
  // before the first cost.
  EXPECT_EQ(catalogue.GetCostOfWeapon(stranger), 0);
  EXPECT_EQ(stranger.Index(), -1);
}

TEST_F(WeaponContainerTest, AnUnknownNameGivesTheStartingWeaponAndSaysSo) {
  EXPECT_EQ(catalogue.GetWeapon("Weapon 2"), &At(2));
  EXPECT_EQ(catalogue.GetWeapon("Bazooka"), &At(0));
  EXPECT_TRUE(log->Contains("No Weapon with name : Bazooka"));
}

TEST_F(WeaponContainerTest, TryableWeaponSkipsTriedAndUnlockedOnesAndTurnsWithTheGamesWon) {
  catalogue.tryableWeapons = {catalogue.weapons[1], catalogue.weapons[2], catalogue.weapons[3],
                              catalogue.weapons[4]};
  GameDataX::WeaponProgress::OnWeaponTried(At(2));
  GameDataX::WeaponProgress::UnlockWeapon(At(4));
  GameDataX::Statistics::SetGamesWon(5);
  // Left: weapons 1 and 3; 5 mod 2 = 1.
  EXPECT_EQ(catalogue.GetCurrentTryableWeapon(), &At(3));
  GameDataX::Statistics::SetGamesWon(4);
  EXPECT_EQ(catalogue.GetCurrentTryableWeapon(), &At(1));

  // With both remaining weapons tried there is nothing to choose from. The result is null, and the
  // games won must not be divided by a count of zero.
  GameDataX::WeaponProgress::OnWeaponTried(At(1));
  GameDataX::WeaponProgress::OnWeaponTried(At(3));
  EXPECT_EQ(catalogue.GetCurrentTryableWeapon(), nullptr);
}

}  // namespace
}  // namespace bp::test
