// The outfit screen's browsing, claiming and name field, on a small catalogue.

#include "tournament/OutfitCanvas.h"

#include <gtest/gtest.h>

#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/OutfitContainer.h"
#include "support/EngineFixture.h"

namespace {

using Progress = GameDataX::OutfitProgress;

class OutfitCanvasTest : public bp::test::EngineFixture {
 protected:
  // The store has to be set before anything else, as granting, unlocking and claiming all write
  // progress. The fourth outfit is never unlocked, so it must not appear on the screen.
  OutfitCanvasTest() {
    GameDataX::SetStore(&store);
    auto& catalogue = Create("Outfits").AddComponent<OutfitContainer>();
    for (int i = 0; i < 4; ++i) {
      auto outfit = std::make_shared<Outfit>();
      outfit->index = i;
      outfit->displayName = "Outfit " + std::to_string(i);
      catalogue.outfits.push_back(outfit);
    }
    catalogue.GrantStartingOutfit();
    // Outfits 0, 1 and 2 unlocked; 1 claimed too.
    Progress::SetOutfitUnlocked(*catalogue.outfits[1]);
    Progress::SetOutfitUnlocked(*catalogue.outfits[2]);
    Progress::SetOutfitClaimed(*catalogue.outfits[1]);
    outfits = &catalogue;
    bp::GameObject& root = Create("OutfitScreen");
    screen = &root.AddComponent<OutfitCanvas>();
    screen->outfitNameText = &Create("Name").AddComponent<bp::ui::Text>();
    screen->nameHolderText = &Create("Holder").AddComponent<bp::ui::Text>();
    screen->getWithRVButton = &Create("Claim");
    screen->outfitLeftButton = &Create("Left");
    screen->outfitRightButton = &Create("Right");
  }
  // The store is a member of this fixture and dies with it, so GameDataX has to let go of it
  // first. This body runs before the members are destroyed.
  ~OutfitCanvasTest() override { GameDataX::SetStore(nullptr); }

  bp::MemorySettingsStore store;
  OutfitContainer* outfits = nullptr;
  OutfitCanvas* screen = nullptr;
};

// The list shown is 0, 1, 2. Left from 0 wraps to 2, which is unlocked but unclaimed, so it is
// displayed while outfit 0 stays worn. Right wraps back to 0 and right again reaches 1, which is
// claimed and is put on at once.
TEST_F(OutfitCanvasTest, LeftFromTheFirstOfThreeShowsTheLastAndOnlyAClaimedOneIsWorn) {
  screen->Show(true);
  // Three of the four outfits: the locked one is left out.
  ASSERT_EQ(screen->Outfits().size(), 3u);
  EXPECT_EQ(screen->CurrentOutfit(), outfits->outfits[0].get()) << "the worn one first";
  EXPECT_TRUE(screen->outfitLeftButton->ActiveSelf());
  screen->CycleThroughOutfits(false);
  EXPECT_EQ(screen->CurrentOutfit(), outfits->outfits[2].get());
  EXPECT_EQ(screen->outfitNameText->GetText(), "Outfit 2");
  EXPECT_TRUE(screen->getWithRVButton->ActiveSelf()) << "unlocked, not claimed";
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfitIndex(), 0) << "not worn";
  screen->CycleThroughOutfits(true);
  screen->CycleThroughOutfits(true);
  EXPECT_EQ(screen->CurrentOutfit(), outfits->outfits[1].get());
  EXPECT_FALSE(screen->getWithRVButton->ActiveSelf());
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfitIndex(), 1) << "claimed: worn at once";
}

TEST_F(OutfitCanvasTest, OpeningClearsTheNewUnlockNotice) {
  // The unlocks in the constructor raised the notice. Without this check the test would pass even
  // if there had been nothing to clear.
  ASSERT_TRUE(Progress::NewUnlockWaiting());
  screen->Show(true);
  EXPECT_FALSE(Progress::NewUnlockWaiting());
}

// Both settings are stored before the claim, so it goes through at once with no ad. One step left
// shows outfit 2, unlocked but unclaimed; the claim must mark it, put it on and hide the button.
TEST_F(OutfitCanvasTest, AClaimWithRewardedAdsOffInDebugWearsTheOutfitShown) {
  GameDataX::Set(SettingsKeys::DebugMode, true);
  GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  screen->Show(true);
  screen->CycleThroughOutfits(false);
  screen->OnClikGetWithRV();
  EXPECT_TRUE(Progress::IsOutfitClaimed(*outfits->outfits[2]));
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfitIndex(), 2);
  EXPECT_FALSE(screen->getWithRVButton->ActiveSelf());
}

// The entries run in order on one screen and one store, so their order matters. "Jo" and the
// blanks put "Guest" in place of the name before, while an empty entry changes nothing and leaves
// "Rosa" from the line above.
TEST_F(OutfitCanvasTest, ANameEntryIsStoredUnlessTooShortOrBlank) {
  screen->Show(true);
  const struct {
    // `stored` is the name expected after the entry, both in the saved data and in the holder
    // text.
    const char* entry;
    const char* stored;
  } cases[] = {{"Mika", "Mika"}, {"Jo", "Guest"}, {"   ", "Guest"}, {"Rosa", "Rosa"}, {"", "Rosa"}};
  for (const auto& c : cases) {
    screen->OnEndEdit(c.entry);
    EXPECT_EQ(GameDataX::PlayerData::PlayerName(), c.stored) << '"' << c.entry << '"';
    EXPECT_EQ(screen->nameHolderText->GetText(), c.stored) << '"' << c.entry << '"';
  }
}

}  // namespace
