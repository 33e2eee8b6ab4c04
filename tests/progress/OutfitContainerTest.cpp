/*
 * Checks which outfits count as unlocked, claimed and worn, from a fresh game and from one with
 * progress. Outfits(n) supplies a container of n outfits, and a Step grants the first one without
 * an explicit call.
 */
#include "progress/OutfitContainer.h"

#include <gtest/gtest.h>

#include "ProgressFixture.h"

namespace {

using Progress = GameDataX::OutfitProgress;

class OutfitContainerTest : public bp::test::ProgressFixture {};

TEST_F(OutfitContainerTest, AFreshGameStartsWearingTheClaimedFirstOutfit) {
  const OutfitContainer& outfits = Outfits(3);
  Step();
  const Outfit& first = *outfits.outfits[0];
  EXPECT_TRUE(Progress::IsOutfitUnlocked(first));
  EXPECT_TRUE(Progress::IsOutfitClaimed(first));
  EXPECT_FALSE(Progress::NewUnlockWaiting()) << "no notice for the outfit one starts in";
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfit(), &first);
  EXPECT_EQ(Progress::NextOutfitToUnlock(), outfits.outfits[1].get());
}

TEST_F(OutfitContainerTest, ALaterStartLeavesTheNewUnlockNoticeAlone) {
  OutfitContainer& outfits = Outfits(3);
  // Granting by hand plays the part of an earlier start, so the Step below meets a game that
  // already has its first outfit.
  outfits.GrantStartingOutfit();
  Progress::SetOutfitUnlocked(*outfits.outfits[1]);
  Step();
  EXPECT_TRUE(Progress::NewUnlockWaiting());
  EXPECT_FALSE(Progress::IsOutfitClaimed(*outfits.outfits[1]));
}

TEST_F(OutfitContainerTest, TheUnlockedOutfitsComeInIndexOrder) {
  OutfitContainer& outfits = Outfits(5);
  outfits.GrantStartingOutfit();
  // Unlocked as 3 and then 1, so a list in order of unlocking would fail. The third entry is the
  // starting outfit.
  Progress::SetOutfitUnlocked(*outfits.outfits[3]);
  Progress::SetOutfitUnlocked(*outfits.outfits[1]);
  const std::vector<const Outfit*> unlocked = outfits.GetAllUnlocked();
  ASSERT_EQ(unlocked.size(), 3u);
  EXPECT_EQ(unlocked[0]->Index(), 0);
  EXPECT_EQ(unlocked[1]->Index(), 1);
  EXPECT_EQ(unlocked[2]->Index(), 3);
}

}  // namespace
