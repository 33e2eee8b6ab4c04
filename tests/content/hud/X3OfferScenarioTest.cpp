// The triple-money offer through the real scenes and the local ad network: a paid
// advertisement pays three times the level's bonus with coins once it has closed, once per
// level end; any other outcome pays nothing and gives the sound back.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "AdOutcomes.h"
#include "ScenarioFixture.h"
#include "content/hud/X3Offer.h"
#include "gameui/UIManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Scene.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/MoneyInFlight.h"
#include "tournament/CurrencyMultiplier.h"
#include "tournament/ProgressManager.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using Stats = GameDataX::Statistics;

// At a level end of the fifth game, with the tournament's headshots in its bonus: the
// offer stands on the menu's screen, which takes taps as the weapon reward's would.
class X3OfferScenarioTest : public NetworkHolder,
                            public ScenarioFixture,
                            public ::testing::WithParamInterface<AdOutcome> {
 protected:
  // A balance above zero shows that the payout is added to the player's money rather than written
  // over it.
  static constexpr int kMoneyBefore = 40;
  // This is kept apart from the level's own reward so the test can tell that headshots are tripled
  // too: 7 here adds 21 to a paid offer.
  static constexpr int kHeadshotBonus = 7;

  // Bases are built in the order they are listed, so NetworkHolder has to stay first:
  // ScenarioFixture is handed its network. GetParam is static and can be read this early.
  X3OfferScenarioTest() : NetworkHolder(GetParam()), ScenarioFixture(false, network) {
    // Wins and restarts differ, 5 against 3, so the analytics checks would notice the two being
    // swapped.
    Stats::SetGamesWon(5);
    Stats::SetRestartCount(3);
    GameDataX::PlayerData::SetMoney(kMoneyBefore);
  }
  // The volume is static and outlives the fixture. A test that stops while the advertisement has
  // it muted would otherwise pass silence on to the next.
  ~X3OfferScenarioTest() override { AudioListener::SetVolume(1.0f); }

  // Call this after StartGame, as it dereferences the UIManager. The headshot bonus is set before
  // the offer is built because the label is checked against a sum that includes it.
  CurrencyMultiplier& PlaceTheOffer() {
    TournamentController::headshotBonusGainedDuringLevel = kHeadshotBonus;
    UIManager& ui = *UIManager::Instance();
    content::screens::ScreenBuilder b(ui.Owner().GetScene());
    auto& screen = ui.uiGroupController.GetCanvasGroup(UIGroup::HomeScreen).Owner();
    CurrencyMultiplier& offer =
        content::hud::BuildX3Offer(b, screen, {562.0f, 700.0f}, ui, UIGroup::HomeScreen);
    offer.after3XWatched.AddListener([this] { ++watched; });
    return offer;
  }

  // The untripled sum, worked out afresh on each call. A reward of 50 would give 57 on the label
  // and 171 paid.
  int bonus() const {
    return ProgressManager::Instance()->GetReward(true).moneyAmount + kHeadshotBonus;
  }

  int watched = 0;
};

TEST_P(X3OfferScenarioTest, APaidAdvertisementPaysThreeTimesTheBonusOnceAndNothingElseDoes) {
  StartGame();
  CurrencyMultiplier& offer = PlaceTheOffer();
  // With no level reward the later checks would prove only that headshots are paid.
  ASSERT_GT(bonus(), kHeadshotBonus);
  EXPECT_EQ(offer.bonusTxt->GetText(), fmt::format("+{}", bonus()));
  ASSERT_TRUE(PressOnceItTakesTaps(&offer.button->Owner()));
  EXPECT_EQ(CountOf("clicked_get_x3_level_end_multiplier"), 1);
  EXPECT_EQ(LastParameter("clicked_get_x3_level_end_multiplier", "resurrection_count"), 3.0)
      << "the level's restarts";
  EXPECT_EQ(LastParameter("clicked_get_x3_level_end_multiplier", "game_win_count"), 5.0);
  const bool paid = GetParam() == AdOutcome::Paid;
  // An advertisement that is not ready never shows, so there is nothing to wait for or close.
  if (GetParam() != AdOutcome::NotReady) {
    ASSERT_TRUE(StepUntil([&] { return network->Showing().has_value(); }, 4.0));
    EXPECT_EQ(network->Showing()->placement, "3XMultiplier");
    EXPECT_EQ(AudioListener::Volume(), 0.0f) << "muted while the advertisement runs";
    if (paid) {
      ASSERT_TRUE(StepUntil([&] { return network->Showing()->rewardPaid; }, 5.0));
      // The reward is already granted but the advertisement is still open; these steps give a
      // payout that came too early time to show.
      Step(30);
      EXPECT_EQ(GameDataX::PlayerData::Money(), kMoneyBefore) << "no coin behind the ad";
    } else {
      Step(30);
    }
    // The press may be refused or swallowed; it fails only if it lands and is counted as a second
    // click.
    EXPECT_FALSE(Press(&offer.button->Owner()) &&
                 CountOf("clicked_get_x3_level_end_multiplier") > 1)
        << "one advertisement at a time";
    ASSERT_TRUE(network->Close());
  }
  ASSERT_TRUE(StepUntil([&] { return !offer.IsOfferOpen(); }, 6.0));
  EXPECT_EQ(AudioListener::Volume(), 1.0f) << "the sound comes back in every outcome";
  // The condition is never true, so this runs the full three seconds and lets the coins land
  // before the balance is read.
  StepUntil([] { return false; }, 3.0);
  EXPECT_EQ(GameDataX::PlayerData::Money(), kMoneyBefore + (paid ? 3 * bonus() : 0));
  EXPECT_EQ(MoneyInFlight::Amount(), 0);
  EXPECT_EQ(offer.IsTaken(), paid);
  EXPECT_EQ(offer.takenMark->ActiveSelf(), paid);
  EXPECT_EQ(watched, paid ? 1 : 0);
  if (paid) {
    EXPECT_FALSE(Press(&offer.button->Owner())) << "taken: the button takes no more taps";
    // Calling the offer directly goes round the button, so its own guard against a second payout
    // is tested too.
    offer.GetX3();
    Step(30);
    EXPECT_EQ(CountOf("clicked_get_x3_level_end_multiplier"), 1);
    EXPECT_EQ(GameDataX::PlayerData::Money(), kMoneyBefore + 3 * bonus()) << "paid once";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, X3OfferScenarioTest,
                         ::testing::Values(AdOutcome::Paid, AdOutcome::ClosedEarly,
                                           AdOutcome::NotReady),
                         NameOf);

}  // namespace
}  // namespace bp::test
