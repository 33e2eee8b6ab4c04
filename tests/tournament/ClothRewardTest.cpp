// The level-end outfit popup's fill: from the stored percentage of the next outfit to that
// plus what the level adds; at 100 % the outfit unlocks and waits to be claimed.

#include "tournament/ClothRewardController.h"

#include <gtest/gtest.h>

#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/OutfitContainer.h"
#include "support/EngineFixture.h"

namespace {

using Progress = GameDataX::OutfitProgress;

// Percentages run from 0 to 100, while the bar's fill runs from 0 to 1. `storedAfter` is capped:
// 90 + 25 makes 115 and is stored as 100.
struct FillCase {
  const char* name;
  int maxUnlockedBefore;
  float storedPercent;
  float added;
  float storedAfter;
  const char* textAfter;
  bool unlocked;  // the claim group and the skip button show, no next popup yet
};

class ClothRewardTest : public bp::test::EngineFixture,
                        public ::testing::WithParamInterface<FillCase> {
 protected:
  static constexpr int kOutfits = 4;

  // The store is set before anything reads or writes progress. The percentage is kept under the
  // index of the next outfit, so the highest unlocked index has to be set before it; the other way
  // round it would land on another outfit.
  ClothRewardTest() {
    GameDataX::SetStore(&store);
    auto& catalogue = Create("Outfits").AddComponent<OutfitContainer>();
    for (int i = 0; i < kOutfits; ++i) {
      auto outfit = std::make_shared<Outfit>();
      outfit->index = i;
      outfit->displayName = "Outfit " + std::to_string(i);
      catalogue.outfits.push_back(outfit);
    }
    catalogue.GrantStartingOutfit();
    Progress::SetMaxUnlockedOutfitIndex(GetParam().maxUnlockedBefore);
    Progress::SetUnlockPercentageOfNext(GetParam().storedPercent);
    bp::GameObject& panel = Create("Panel");
    popup = &panel.AddComponent<ClothRewardController>();
    popup->fillImg = &Create("Fill").AddComponent<bp::ui::Image>();
    popup->percentageTXT = &Create("Percent").AddComponent<bp::ui::Text>();
    popup->outfitNameText = &Create("Name").AddComponent<bp::ui::Text>();
    popup->claimOBJ = &Create("Claim");
    popup->skipBtn = &Create("Skip");
    popup->showNextPopup = [this] { ++nextPopups; };
    // One frame lets the popup start up, so the test finds it already showing the stored
    // percentage.
    Step();
  }
  // GameDataX must let go of the store before that member is destroyed.
  ~ClothRewardTest() override { GameDataX::SetStore(nullptr); }

  bp::MemorySettingsStore store;
  ClothRewardController* popup = nullptr;
  int nextPopups = 0;
};

// Checks the popup at four moments: before the fill, right after it starts, five frames in and
// four seconds in.
TEST_P(ClothRewardTest, TheBarFillsToTheNewPercentageAndUnlocksAtAHundred) {
  const FillCase& c = GetParam();
  // Taken before the fill, because an unlock can change which outfit is next.
  const Outfit* next = Progress::NextOutfitToUnlock();
  ASSERT_NE(next, nullptr);
  EXPECT_FLOAT_EQ(popup->ShownFill(), c.storedPercent / 100.0f) << "shown before it fills";
  popup->EnqueueFill(c.added);
  popup->AddAndShowFill();
  // An outfit already at 100 has nothing to fill, so the claim button may show at once and is not
  // checked here.
  if (c.storedPercent < 100.0f) {
    EXPECT_FALSE(popup->claimOBJ->ActiveSelf()) << "hidden while it fills";
    EXPECT_FALSE(popup->skipBtn->ActiveSelf());
  }
  // The default of -1 tells a missing key from a stored 0. No frame has run since the fill began,
  // so the new value is saved ahead of the animation and does not depend on its end.
  EXPECT_FLOAT_EQ(store.GetFloat("clothUnlock" + std::to_string(next->Index()), -1.0f),
                  c.storedAfter)
      << "stored as the fill starts";
  Step(5);
  // Skipped when nothing is added to the bar, as for 100 staying at 100.
  if (c.storedAfter > c.storedPercent) {
    EXPECT_GT(popup->ShownFill(), c.storedPercent / 100.0f);
    EXPECT_LT(popup->ShownFill(), c.storedAfter / 100.0f) << "a few frames in, still filling";
  }
  Step(240);
  EXPECT_NEAR(popup->ShownFill(), std::min(c.storedAfter / 100.0f, 1.0f), 0.02f);
  EXPECT_EQ(popup->percentageTXT->GetText(), c.textAfter);
  EXPECT_EQ(popup->claimOBJ->ActiveSelf(), c.unlocked);
  EXPECT_EQ(popup->skipBtn->ActiveSelf(), c.unlocked);
  EXPECT_EQ(Progress::IsOutfitUnlocked(*next), c.unlocked);
  // The popup names an outfit only when there is one to claim; otherwise the pointer stays null.
  EXPECT_EQ(popup->outfit, c.unlocked ? next : nullptr);
  EXPECT_EQ(Progress::NewUnlockWaiting(), c.unlocked);
  EXPECT_EQ(nextPopups, c.unlocked ? 0 : 1) << "short of 100 % it moves on by itself";
  // The added amount is used up, so showing the popup again would not count it twice.
  EXPECT_FLOAT_EQ(popup->addedPercentage, 0.0f);
}

// 40 + 25 stops at 65 and moves on by itself, while 90 + 25 reaches the cap and waits for the
// player.
INSTANTIATE_TEST_SUITE_P(
    Fills, ClothRewardTest,
    ::testing::Values(FillCase{"NinetyToAHundred", 0, 90.0f, 25.0f, 100.0f, "100%", true},
                      FillCase{"FortyToSixtyFive", 0, 40.0f, 25.0f, 65.0f, "65%", false},
                      FillCase{"FromNothing", 1, 0.0f, 50.0f, 50.0f, "50%", false},
                      // The next outfit of a full catalogue is the last, already at 100 %.
                      FillCase{"AllUnlocked", 3, 100.0f, 25.0f, 100.0f, "100%", true}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// A suite of its own over the same set-up, so that the claim tests run only with a case that ends
// in an unlock. Tests declared for the base suite are not repeated here.
class ClothClaimTest : public ClothRewardTest {};

// An unlocked popup does not move on by itself, so the single count comes from the two taps.
TEST_P(ClothClaimTest, SkippingMovesOnOnceHoweverOftenItIsTapped) {
  popup->EnqueueFill(25.0f);
  popup->AddAndShowFill();
  Step(240);
  ASSERT_TRUE(popup->skipBtn->ActiveSelf());
  popup->OnClickSkip();
  popup->OnClickSkip();
  EXPECT_EQ(nextPopups, 1);
}

// With both settings on, the reward is given inside the click: the outfit is claimed and worn
// before another frame runs. Only the next popup waits.
TEST_P(ClothClaimTest, AClaimWithRewardedAdsOffInDebugWearsTheOutfitThenMovesOn) {
  GameDataX::Set(SettingsKeys::DebugMode, true);
  GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  popup->EnqueueFill(25.0f);
  popup->AddAndShowFill();
  Step(240);
  const Outfit* won = popup->outfit;
  ASSERT_NE(won, nullptr);
  popup->OnClikGetWithRV();
  EXPECT_TRUE(Progress::IsOutfitClaimed(*won));
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfit(), won);
  EXPECT_FALSE(popup->claimOBJ->ActiveSelf());
  EXPECT_EQ(nextPopups, 0) << "a quarter second later";
  // 20 frames are a third of a second, just past the quarter second of waiting, which takes 15.
  Step(20);
  EXPECT_EQ(nextPopups, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Unlocked, ClothClaimTest,
    ::testing::Values(FillCase{"Ninety", 0, 90.0f, 25.0f, 100.0f, "100%", true}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

}  // namespace
