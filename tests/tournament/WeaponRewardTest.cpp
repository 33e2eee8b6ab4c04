/*
 * Follows the weapon reward from the end of a level to the equipped weapon. One table drives
 * ApplyReward with win counts and unlocks and reads back the popup's layout, cards and money.
 * Later tests fill cards directly through Set and take them with money or an advertisement, and
 * the last one times the skip button. Much of the state lives in GameDataX and other statics, so
 * the tests set the values they depend on before they act.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WeaponRewardFixture.h"
#include "platform/audio/AudioListener.h"
#include "progress/RemoteConfig.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using Layout = WeaponRewardPopupContoller::Layout;

struct LevelEndCase {
  const char* name;
  int gamesWon;  // after the win
  int lastUnlocked;
  bool placeNextHigher;
  Layout layout;
  int single;  // weapon index on each card, -1 unset
  int multi1;
  int multi2;
  int moneyAfter;  // from 40, with a reward of 100 and a headshot bonus of 7
};

class ApplyRewardTest : public WeaponRewardFixture,
                        public ::testing::WithParamInterface<LevelEndCase> {};

TEST_P(ApplyRewardTest, HandsTheNextLockedWeaponsToThePopupInItsLayout) {
  const LevelEndCase& c = GetParam();
  GameDataX::Statistics::SetGamesWon(c.gamesWon);
  UnlockUpTo(c.lastUnlocked);
  GameDataX::WeaponProgress::SetPlaceNextHigherToRewarded(c.placeNextHigher);
  GameDataX::PlayerData::SetMoney(40);
  // This static outlives the test, so it is set just for the call and zeroed right after;
  // otherwise the 7 would be added to later tests' rewards.
  TournamentController::headshotBonusGainedDuringLevel = 7;
  progress->ApplyReward({.moneyAmount = 100});
  TournamentController::headshotBonusGainedDuringLevel = 0;
  Step();
  EXPECT_EQ(popup->ShownLayout(), c.layout);
  EXPECT_EQ(IndexOn(popup->single), c.single);
  EXPECT_EQ(IndexOn(popup->multi1), c.multi1);
  EXPECT_EQ(IndexOn(popup->multi2), c.multi2);
  EXPECT_EQ(Shown(popup->x3Slot), c.layout == Layout::SingleWithX3);
  EXPECT_EQ(GameDataX::PlayerData::Money(), c.moneyAfter) << "only the first win pays here";
  // Skips the price when the card has no weapon (-1). Weapon 3 must show 750.
  if (c.single > 0) {
    EXPECT_EQ(popup->single->priceText->GetText(), std::to_string(c.single * kPriceStep));
  }
}

// Cards start at the weapon after the last unlocked one. With 0 to 2 owned, 3 and 4 remain and go
// to multi1 and multi2; the flag swaps those two but leaves the single card at 3. The cards of a
// layout that is not shown are filled too, as in the first row. That row also pays 40 + 100 + 7 =
// 147, while the others stay at 40.
INSTANTIATE_TEST_SUITE_P(LevelEnds, ApplyRewardTest,
                         ::testing::Values(LevelEndCase{"FirstWinShowsOneCard", 1, 0, false,
                                                        Layout::Single, 1, 1, 2, 147},
                                           LevelEndCase{"TwoCardsInCatalogueOrder", 3, 2, false,
                                                        Layout::Multiple, 3, 3, 4, 40},
                                           LevelEndCase{"AfterAnAdvertisementTheHigherFirst", 3, 2,
                                                        true, Layout::Multiple, 3, 4, 3, 40},
                                           // multi1 is destroyed: the triple money takes its place.
                                           LevelEndCase{"OneWeaponLeftBesideTheTripleMoney", 5, 3,
                                                        false, Layout::SingleWithX3, 4, -1, 4, 40},
                                           LevelEndCase{"AllUnlockedShowsNothing", 6, 4, false,
                                                        Layout::None, -1, -1, -1, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponRewardFixture, OutfitProgressFromTheFifthWinOrAtOnceInHybridMode) {
  struct Case {
    int gamesWon;
    int shootingMode;
    int outfit;
    float added;
  };
  // In mode 0, three wins add nothing and four add the 25 percent. Mode 2 adds it after a single
  // win, and outfit -1 adds nothing even after five.
  for (const Case& c :
       {Case{3, 0, 2, 0.0f}, Case{4, 0, 2, 25.0f}, Case{1, 2, 2, 25.0f}, Case{5, 0, -1, 0.0f}}) {
    GameDataX::Statistics::SetGamesWon(c.gamesWon);
    GameDataX::Set(SettingsKeys::ShootingMode, c.shootingMode);
    // A leftover value that the call has to overwrite. Without it, the cases that expect 0 could
    // pass although ApplyReward never touched the field.
    progress->clothRewardAddedPercentage = 99.0f;
    progress->ApplyReward({.outfit = c.outfit, .outfitProgressionPercentage = 25.0f});
    EXPECT_FLOAT_EQ(progress->clothRewardAddedPercentage, c.added)
        << c.gamesWon << " won, mode " << c.shootingMode;
  }
}

TEST_F(WeaponRewardFixture, AnOwnedWeaponCollectedIsIgnored) {
  UnlockUpTo(1);
  // Weapon 1 is already owned, so the single card must stay unset; weapon 2 is still locked and
  // fills it.
  At(1).OnCollected();
  EXPECT_FALSE(popup->single->isSet);
  At(2).OnCollected();
  EXPECT_EQ(IndexOn(popup->single), 2);
}

struct BuyCase {
  const char* name;
  int money;
  int taps;
  bool bought;
  int moneyAfter;
};

class BuyTest : public WeaponRewardFixture, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyTest, PaysOnceWhenItCanAndShowsTheMarkWhenItCannot) {
  const BuyCase& c = GetParam();
  GameDataX::PlayerData::SetMoney(c.money);
  // Both flags start opposite to what a purchase leaves behind, so a change shows. A refused
  // purchase must leave them as they are here.
  GameDataX::Constants::SetOverrideSpinToShoot(false);
  GameDataX::WeaponProgress::SetPlaceNextHigherToRewarded(true);
  WeaponShowcase& card = *popup->multi2;
  card.Set(At(2));
  // With two taps the second one meets a card that is already owned and must not charge again:
  // 1200 - 500 = 700, not 200.
  for (int i = 0; i < c.taps; ++i) card.OnClickGetWithMoney();
  EXPECT_EQ(GameDataX::PlayerData::Money(), c.moneyAfter);
  EXPECT_EQ(GameDataX::WeaponProgress::IsWeaponUnlocked(At(2)), c.bought);
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon() == &At(2), c.bought);
  EXPECT_EQ(card.IsOwned(), c.bought);
  EXPECT_EQ(Shown(card.getWithMoney), !c.bought);
  EXPECT_EQ(Shown(card.tick), c.bought);
  // The shortage mark and the money icon trade places: a refusal shows the mark and hides the
  // icon.
  EXPECT_EQ(Shown(card.notEnoughtFunds), !c.bought);
  EXPECT_EQ(Shown(card.bucksIcon), c.bought);
  EXPECT_EQ(GameDataX::Constants::OverrideSpinToShoot(), c.bought);
  EXPECT_EQ(GameDataX::WeaponProgress::PlaceNextHigherToRewarded(), !c.bought);
}

// Weapon 2 costs 2 * 250 = 500, so 500 and 499 lie on either side of the limit: a balance equal to
// the price is enough.
INSTANTIATE_TEST_SUITE_P(Buying, BuyTest,
                         ::testing::Values(BuyCase{"ExactlyTheBalanceLeavesNothing", 500, 1, true,
                                                   0},
                                           BuyCase{"OneShortSpendsNothing", 499, 1, false, 499},
                                           BuyCase{"ADoubleTapPaysOnce", 1200, 2, true, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponRewardFixture, TakingBothCardsMarksTheFirstBought) {
  // Enough for both cards, which cost 750 and 1000.
  GameDataX::PlayerData::SetMoney(5000);
  popup->multi1->Set(At(3));
  popup->multi2->Set(At(4));
  popup->multi1->OnClickGetWithMoney();
  // Buying a card does not mark its own headline; the text appears once the other card is taken as
  // well.
  EXPECT_EQ(popup->multi1->headline->GetText(), "");
  popup->multi2->OnClickGetWithMoney();
  EXPECT_EQ(popup->multi1->headline->GetText(), "<b>BOUGHT</b>");
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon(), &At(4)) << "the last taken is worn";
}

TEST_F(WeaponRewardFixture, AnAdvertisementThatPaysUnlocksAndOneThatCannotLeavesItLocked) {
  popup->multi2->Set(At(3));
  // No ads controller in this scene: the offer ends unpaid, the sound comes back.
  popup->multi2->OnClickGetRewarded();
  EXPECT_FALSE(GameDataX::WeaponProgress::IsWeaponUnlocked(At(3)));
  // Checked after the unpaid offer and again after the paid one, since the sound must be back
  // however the offer ends.
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
  // Testers' switch: rewarded advertisements pay at once.
  GameDataX::Set(SettingsKeys::DebugMode, true);
  GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  // Cleared first, so that the offer can be seen to set it. Buying with money does the reverse and
  // clears it.
  GameDataX::WeaponProgress::SetPlaceNextHigherToRewarded(false);
  popup->multi2->OnClickGetRewarded();
  EXPECT_TRUE(GameDataX::WeaponProgress::IsWeaponUnlocked(At(3)));
  EXPECT_TRUE(popup->multi2->IsOwned());
  EXPECT_TRUE(GameDataX::WeaponProgress::PlaceNextHigherToRewarded());
  EXPECT_TRUE(GameDataX::Constants::OverrideSpinToShoot());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(WeaponRewardFixture, TheSkipButtonComesBackAfterItsDelay) {
  // The fixture creates the button hidden, so it is switched on here; otherwise the next check
  // would prove nothing about the call.
  popup->skipButton->SetActive(true);
  popup->ShowSkipButtonAfter(WeaponRewardPopupContoller::kSkipDelay);
  EXPECT_FALSE(Shown(popup->skipButton));
  // At 60 steps a second, 110 steps are about 1.83 s and the 125 reached below about 2.08 s, on
  // either side of the delay.
  Step(110);
  EXPECT_FALSE(Shown(popup->skipButton)) << "not before 2 s";
  Step(15);
  EXPECT_TRUE(Shown(popup->skipButton));
}

}  // namespace
}  // namespace bp::test
