// The outfit screen and the party house through the real scenes, opened from the menu's
// entries: a claimed outfit is worn and still worn after a restart; an upgraded prop keeps
// its level and its model.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScenarioFixture.h"
#include "core/SceneLoader.h"
#include "platform/engine/Find.h"
#include "progress/EquipmentManager.h"
#include "progress/GameDataX.h"
#include "progress/OutfitContainer.h"
#include "services/AdsController.h"
#include "tournament/LevelDataManager.h"
#include "tournament/OutfitCanvas.h"
#include "tournament/PartyHouseCanvas.h"
#include "tournament/PropUpgradeButton.h"
#include "tournament/TournamentController.h"
#include "tournament/UpgradableProp.h"

namespace bp::test {
namespace {

using Progress = GameDataX::OutfitProgress;

// Each test presses the menu's buttons by object name, then checks both the progress kept by
// GameDataX and what the live scene shows. The two tests of saved progress act, call Restart and
// look the scene's objects up again, since those of the first run are gone. The football test
// instead sets the number of won games before the start, so that the level is chosen from it.
class EconomyScenarioTest : public ScenarioFixture {
 protected:
  // The game again on the same store, as after closing it.
  void Restart() {
    engine.Scenes().UnloadAll();
    // Statics outlive the scenes within one process. Left alone, they could carry the first run's
    // state into the second, and the checks after a restart would no longer depend on the store.
    TournamentController::ResetStatics();
    LevelDataManager::ResetStatics();
    Core::Ads::AdsController::ResetStatics();
    GameDataX::PlayerData::CurrentMap.reset();
    StartGame();
  }

  static void TurnRewardedAdsOff() {
    // The outfit test expects the claim right after its button press, with no wait for an ad.
    GameDataX::Set(SettingsKeys::DebugMode, true);
    GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  }

  // The tests compare these pointers, so equal means the very same cloth set, not a similar one.
  // Ask again after Restart, which builds a new player.
  const Equippable::ClothSetPtr& PlayersClothes() const {
    return Player().GetComponent<Equippable::EquipmentManager>()->Clothes();
  }
};

TEST_F(EconomyScenarioTest, AnOutfitClaimedOnTheOutfitScreenIsWornAndStaysWornAfterARestart) {
  StartGame();
  TurnRewardedAdsOff();
  // The outfit taken from this catalogue is read again after Restart, so it must outlive the
  // unloaded scenes.
  const OutfitContainer& catalogue = *OutfitContainer::Instance();
  EXPECT_EQ(PlayersClothes(), catalogue.GetFirst()->equipment.clothes) << "outfit 0 from the start";
  const Outfit& second = *catalogue.GetItemOfIndex(1);
  Progress::SetOutfitUnlocked(second);
  ASSERT_TRUE(PressOnceItTakesTaps(FindObject("OUTFITSButton")));
  const auto* screen = FindFirst<OutfitCanvas>(true);
  ASSERT_TRUE(screen && screen->IsShown());
  ASSERT_EQ(screen->Outfits().size(), 2u);
  EXPECT_FALSE(Progress::NewUnlockWaiting()) << "seen";
  // One step right of outfit 0 shows outfit 1. Browsing moves only the screen's choice; the worn
  // outfit changes with the claim.
  ASSERT_TRUE(Press(FindObject("OutfitRight")));
  EXPECT_EQ(screen->CurrentOutfit(), &second);
  EXPECT_TRUE(screen->getWithRVButton->ActiveSelf()) << "unlocked, not claimed";
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfit(), catalogue.GetFirst()) << "not worn yet";
  ASSERT_TRUE(Press(FindObject("ClaimOutfit")));
  EXPECT_TRUE(Progress::IsOutfitClaimed(second));
  EXPECT_FALSE(screen->getWithRVButton->ActiveSelf());
  EXPECT_EQ(PlayersClothes(), second.equipment.clothes);
  EXPECT_EQ(CountOf("clicked_get_rewarded_outfit"), 1);
  ASSERT_TRUE(Press(FindObject("OutfitBack")));
  EXPECT_FALSE(screen->IsShown());

  Restart();
  // The first check covers the saved choice, the second that the new player is dressed from it.
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfit(), OutfitContainer::Instance()->GetItemOfIndex(1));
  EXPECT_EQ(PlayersClothes(), second.equipment.clothes);
}

TEST_F(EconomyScenarioTest, APropBoughtInThePartyHouseKeepsItsLevelAndModelAfterARestart) {
  StartGame();
  GameDataX::PlayerData::SetMoney(1000);
  ASSERT_TRUE(PressOnceItTakesTaps(FindObject("HOUSEButton")));
  auto* canvas = FindFirst<PartyHouseCanvas>(true);
  ASSERT_TRUE(canvas && canvas->IsShown());
  ASSERT_TRUE(PressOnceItTakesTaps(FindObject("Upgrade.Sofa")));
  // The sofa's first level costs 150: 1000 - 150 = 850.
  EXPECT_EQ(GameDataX::PlayerData::Money(), 850);
  EXPECT_EQ(UpgradableProp::GetPropLevel(PropType::Sofa), 1);
  // Money and level change at the press, while the upgrade itself still runs; the test leaves the
  // house once it has ended.
  ASSERT_TRUE(StepUntil([] { return !PropUpgradeButton::IsUpgrading(); }, 5.0));
  ASSERT_TRUE(Press(FindObject("PartyHouseBack")));
  EXPECT_FALSE(canvas->IsShown());

  Restart();
  ASSERT_TRUE(PressOnceItTakesTaps(FindObject("HOUSEButton")));
  const Transform* shown = UpgradableProp::CurrTransformOfType(PropType::Sofa);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Object().Name(), "Sofa.Level1");
  // This also fails when a parent is switched off, so the model must really be showing.
  EXPECT_TRUE(shown->Object().ActiveInHierarchy());
}

TEST_F(EconomyScenarioTest, OnAFootballLevelTheAIPlayersWearFootballKits) {
  // In the hybrid mode's cycle, the football level.
  GameDataX::Statistics::SetGamesWon(8);
  StartGame();
  const auto& kits = LevelDataManager::Instance()->specialClothes.footballClothes;
  ASSERT_FALSE(kits.empty());
  PressPlay();
  WaitForRoundPhase();
  // With no AI players the loop below would pass without checking anything.
  ASSERT_FALSE(ActiveAIs().empty());
  for (const AIPlayer* ai : ActiveAIs()) {
    const auto& worn = ai->GetComponent<Equippable::EquipmentManager>()->Clothes();
    // Whichever kit of the list will do, and two players may share one.
    EXPECT_NE(std::find(kits.begin(), kits.end(), worn), kits.end()) << ai->Identity().name;
  }
  EXPECT_EQ(std::find(kits.begin(), kits.end(), PlayersClothes()), kits.end())
      << "the main player keeps his outfit";
}

}  // namespace
}  // namespace bp::test
