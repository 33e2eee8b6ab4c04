// The rewarded offers through the real scenes and the local ad network: the continue after
// a death (paid, closed early, not ready), a revive then a level skip in one tournament,
// and infinite ammunition when the ammunition runs out.

#include <gtest/gtest.h>

#include "AdOutcomes.h"
#include "ScenarioFixture.h"
#include "characters/CharacterControllerNavigator.h"
#include "content/screens/OfferScreens.h"
#include "core/SceneLoader.h"
#include "gameui/UIManager.h"
#include "mechanics/ShootingBehaviour.h"
#include "mechanics/WeaponHolder.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Find.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "tournament/BottleSpinCanvas.h"
#include "tournament/BottleSpinner.h"
#include "tournament/PreRoundRVButton.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using Group = UIGroupController::Group;
using MainGame::Management::GameState;
using Stats = GameDataX::Statistics;

// Brings the game to an offer, answers its advertisement and waits for the result. NetworkHolder
// stands before ScenarioFixture because bases are built in that order and `network` must exist
// before it is handed on. Helpers that use ASSERT_ macros return void, as the macros require; a
// failure there leaves only the helper, not the test.
class OfferFixture : public NetworkHolder, public ScenarioFixture {
 protected:
  explicit OfferFixture(AdOutcome outcome = AdOutcome::Paid)
      : NetworkHolder(outcome), ScenarioFixture(false, network) {}
  // These values are static and would carry over into the next test, and the base's resets do not
  // name them. This body runs before the base destructor unloads the scenes.
  ~OfferFixture() override {
    MainPlayer::powerUps.clear();
    MainPlayer::TemporaryWeapon = nullptr;
    AudioListener::SetVolume(1.0f);
  }

  Group ActiveGroup() const {
    const auto* ui = UIManager::Instance();
    return ui ? ui->uiGroupController.ActiveGroup() : Group::None;
  }

  // Looks for the button by name below the group's panel. It needs a live UIManager and a group
  // entered in uiGroups; null means that the panel has no such button, which Press answers with
  // false.
  GameObject* AcceptButton(Group group) const {
    const auto& groups = UIManager::Instance()->uiGroupController.uiGroups;
    for (auto* button : groups.at(group)->Owner().GetComponentsInChildren<ui::Button>()) {
      if (button->Owner().Name() == content::screens::kAcceptButtonName) return &button->Owner();
    }
    return nullptr;
  }

  // A rewarded advertisement of `placement` shows; it is watched to its reward or closed
  // before it, and the game is silent while it shows.
  void AnswerTheAd(AdOutcome outcome, const std::string& placement) {
    // With no advertisement ready there is nothing to watch or close; the caller checks what the
    // game made of it.
    if (outcome == AdOutcome::NotReady) return;
    WatchTheAd(outcome, placement);
    CloseTheAd();
  }
  // Watches it to its reward, or for half a second, and leaves it open.
  void WatchTheAd(AdOutcome outcome, const std::string& placement) {
    // The interstitial of the round's start may still be up: it goes first.
    ASSERT_TRUE(StepUntil(
        [&] {
          const auto& showing = network->Showing();
          if (showing && showing->format == sdk::AdFormat::Interstitial) network->Close();
          return showing && showing->format == sdk::AdFormat::Rewarded;
        },
        4.0));
    EXPECT_EQ(network->Showing()->placement, placement);
    EXPECT_EQ(AudioListener::Volume(), 0.0f) << "muted while the advertisement runs";
    if (outcome == AdOutcome::Paid) {
      // The paid reward does not close the advertisement: it stays up until CloseTheAd, so a test
      // can look at the game in between.
      ASSERT_TRUE(StepUntil([&] { return network->Showing()->rewardPaid; }, 5.0));
    } else {
      Step(30);
    }
  }
  // Closes it; the offer answers once the closing has reached the game.
  void CloseTheAd() {
    ASSERT_TRUE(network->Close());
    // This serves the offers in a round as well as those at the bottle, so both flags have to be
    // down. They are polled because the answer may come some frames after the closing.
    ASSERT_TRUE(StepUntil(
        [&] { return !Controller().IsOfferOpen() && !BottleSpinCanvas::IsOfferOpen(); }, 2.0));
    ASSERT_TRUE(StepUntil([] { return AudioListener::Volume() == 1.0f; }, 2.0))
        << "the sound comes back when the stream ends";
  }

  // Plays to a round an AI shoots, lets it kill the main player once the round's
  // interstitial is closed, and waits for the offer `panel`.
  void DieAndWaitFor(Group panel) {
    ASSERT_TRUE(PlayUntilAnAIShoots());
    // Otherwise the shooter could hit someone first, and the death would not be the one timed
    // here.
    DisarmTheShooter();
    // Done at once when nothing shows; otherwise Close is tried each frame until it reports
    // success.
    ASSERT_TRUE(StepUntil([&] { return !network->Showing() || network->Close(); }, 5.0));
    Step(3);
    Player().Die();
    ASSERT_TRUE(StepUntil([&] { return ActiveGroup() == panel; }, 2.0));
  }

  // With the offers due (rounds played before) and the first round his: wins it with one
  // kill and waits at the next bottle, ready for a tap.
  void ReachTheSecondRoundsBottle() {
    Stats::SetRoundsPlayed(5);
    GameDataX::Constants::SetOverrideSpinToShoot(true);
    StartGame();
    PressPlay();
    ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
    Runner()->Die();
    ASSERT_TRUE(WaitForReload());
    ASSERT_TRUE(StepUntil([] {
      const auto* spinner = FindFirst<BottleSpinner>();
      return spinner && spinner->readyToSpin;
    }));
  }

  // WaitForRoundPhase taps a waiting bottle, so this carries the game from the bottle to the shot.
  // The phase can turn to Hitting before the rifle is usable, hence the second wait on isActive.
  void WaitForTheGun() {
    ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
    ASSERT_TRUE(StepUntil([&] { return Rifle().isActive; }, 20.0)) << "reached the gun";
  }
  // Looked up at each call, because a reload brings a new player and a kept reference would belong
  // to the old scene.
  ShootingBehaviour& Rifle() const { return *Player().GetComponent<ShootingBehaviour>(); }
};

class ContinueOfferTest : public OfferFixture, public ::testing::WithParamInterface<AdOutcome> {
 protected:
  // googletest sets the parameter before it builds the fixture, so the network can be given its
  // outcome here.
  ContinueOfferTest() : OfferFixture(GetParam()) {}
};

// The three outcomes share the death and the tap and part at the advertisement. Paid reloads into
// another round with ReviveCount 1; ClosedEarly and NotReady raise DieCount instead, and count one
// game lost and one finished.
TEST_P(ContinueOfferTest, APaidReviveGoesOnAndAnyOtherOutcomeLosesTheTournament) {
  StartGame();
  PressPlay();
  DieAndWaitFor(Group::ContinuePanel);
  const GameObject* giveUp = UIManager::Instance()->continuePanelDieButton.Get();
  EXPECT_FALSE(giveUp->ActiveSelf()) << "the give-up button comes later";
  ASSERT_TRUE(PressOnceItTakesTaps(AcceptButton(Group::ContinuePanel)));
  EXPECT_EQ(CountOf("clicked_resurrect_button"), 1);
  AnswerTheAd(GetParam(), "Revive");
  const bool paid = GetParam() == AdOutcome::Paid;
  if (paid) {
    ASSERT_TRUE(WaitForReload());
  } else {
    ASSERT_TRUE(StepUntil([] { return TournamentController::DieCount > 0; }, 10.0));
  }
  EXPECT_EQ(AudioListener::Volume(), 1.0f) << "the sound is back, paid or not";
  EXPECT_EQ(TournamentController::ReviveCount, paid ? 1 : 0);
  EXPECT_EQ(Stats::GamesLost(), paid ? 0 : 1);
  EXPECT_EQ(MainPlayer::HasShield(), paid) << "a revived player runs the next round shielded";
  EXPECT_EQ(Stats::GamesFinished(), paid ? 0 : 1) << "the tournament goes on only when paid";
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, ContinueOfferTest,
                         ::testing::Values(AdOutcome::Paid, AdOutcome::ClosedEarly,
                                           AdOutcome::NotReady),
                         NameOf);

// Follows the banner through one round into the next bottle. The kill is what ends the round, and
// the final count of 1 shows that the banner was not asked for a second time on the way.
TEST_F(OfferFixture, TheBannerShowsWhileARoundIsPlayedAndGoesWithItsEnd) {
  StartGame();
  PressPlay();
  Step(30);
  EXPECT_FALSE(network->IsBannerVisible()) << "not over the menu and the bottle";
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
  ASSERT_TRUE(StepUntil([&] { return ActiveGroup() == Group::Shooting; }, 10.0));
  EXPECT_TRUE(network->IsBannerVisible());
  AIPlayer* victim = Runner();
  ASSERT_NE(victim, nullptr);
  victim->Die();
  ASSERT_TRUE(WaitForReload());
  ASSERT_TRUE(StepUntil([&] { return ActiveGroup() == Group::Bottle; }, 5.0));
  EXPECT_FALSE(network->IsBannerVisible()) << "the next round's bottle comes without it";
  EXPECT_EQ(CountOf("Banner_InGame_ShowBannerCalled"), 1);
}

// The give-up button appears later than its panel, so it is waited for. Press refuses a button
// that is hidden or not interactable; the first tap takes the panel away within its own call, so
// the second returns false and no counter reaches 2.
TEST_F(OfferFixture, TwoTapsOnTheGiveUpLoseTheTournamentOnce) {
  StartGame();
  PressPlay();
  DieAndWaitFor(Group::ContinuePanel);
  const GameObject* giveUp = UIManager::Instance()->continuePanelDieButton.Get();
  ASSERT_TRUE(StepUntil([&] { return giveUp->ActiveSelf(); }, 3.0));
  ASSERT_TRUE(Press(giveUp));
  EXPECT_FALSE(Press(giveUp)) << "a second tap in the same frame finds the panel gone";
  EXPECT_EQ(TournamentController::DieCount, 1) << "lost once";
  EXPECT_EQ(Stats::GamesLost(), 1);
  EXPECT_EQ(CountOf("game_fail"), 1);
}

TEST_F(OfferFixture, TwoTapsOnTheReviveInOneFramePayOnce) {
  StartGame();
  PressPlay();
  DieAndWaitFor(Group::ContinuePanel);
  // Both clicks reach the button before the panel goes.
  auto* accept = AcceptButton(Group::ContinuePanel)->GetComponent<ui::Button>();
  // Invoked directly, since Press would look at the button's state first and could refuse the
  // second click.
  accept->onClick.Invoke();
  accept->onClick.Invoke();
  AnswerTheAd(AdOutcome::Paid, "Revive");
  ASSERT_TRUE(WaitForReload());
  EXPECT_EQ(TournamentController::ReviveCount, 1);
  EXPECT_EQ(CountOf("clicked_resurrect_button"), 1);
  EXPECT_EQ(CountOf("Rewarded_Revive_ButtonClick"), 1);
}

// The first death leads to ContinuePanel; with ReviveCount at 1 the second leads to
// SkipLevelPanel. Both advertisements are held open after their reward, to show that the game acts
// on it only once they are closed.
TEST_F(OfferFixture, ARevivedPlayerWhoDiesAgainIsOfferedTheLevelSkipAndWinsByIt) {
  StartGame();
  PressPlay();
  DieAndWaitFor(Group::ContinuePanel);
  ASSERT_TRUE(PressOnceItTakesTaps(AcceptButton(Group::ContinuePanel)));
  WatchTheAd(AdOutcome::Paid, "Revive");
  Step(120);
  EXPECT_FALSE(Core::SceneManagement::SceneLoader::Instance()->IsTransitioning())
      << "no reload behind the open advertisement";
  EXPECT_EQ(TournamentController::ReviveCount, 0);
  CloseTheAd();
  ASSERT_TRUE(WaitForReload());
  ASSERT_EQ(TournamentController::ReviveCount, 1);

  MainPlayer::powerUps.clear();  // no shield in the way of the second death
  DieAndWaitFor(Group::SkipLevelPanel);
  ASSERT_TRUE(PressOnceItTakesTaps(AcceptButton(Group::SkipLevelPanel)));
  EXPECT_EQ(CountOf("clicked_skip_level"), 1);
  WatchTheAd(AdOutcome::Paid, "Skip_Level");
  // Longer than the podium and the leaderboard take to come.
  Step(300);
  EXPECT_FALSE(TournamentController::isWon) << "nothing of the win plays behind the advertisement";
  EXPECT_NE(ActiveGroup(), Group::Leaderboard);
  EXPECT_NE(TournamentController::Round, 0);
  CloseTheAd();
  EXPECT_TRUE(TournamentController::isWon);
  EXPECT_EQ(Stats::GamesWon(), 1) << "the tournament counts as won although he died";
  EXPECT_EQ(Stats::GamesLost(), 0);
  ASSERT_TRUE(WaitForMenu());
  EXPECT_EQ(TournamentController::ReviveCount, 0) << "a won tournament starts the revives afresh";
}

// The weapon trial at the second round's bottle: the spin lands on the main player either
// way, and only a paid advertisement lends the weapon.
class TrialWeaponTest : public OfferFixture, public ::testing::WithParamInterface<AdOutcome> {
 protected:
  TrialWeaponTest() : OfferFixture(GetParam()) {}
};

// The lent weapon and the selected button depend on the payment. WaitForTheGun runs in both cases
// and demands the Hitting phase, which is how the test shows that the spin lands on him even when
// the trial was not paid.
TEST_P(TrialWeaponTest, ThePaidTrialIsTheRifleInHandAndTheSpinLandsOnThePlayerAnyway) {
  ReachTheSecondRoundsBottle();
  auto* canvas = FindFirst<BottleSpinCanvas>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(BottleSpinCanvas::Weapon, nullptr) << "a weapon is offered";
  ASSERT_TRUE(PressOnceItTakesTaps(&canvas->weaponButton->Owner()));
  EXPECT_EQ(CountOf("clicked_try_weapon"), 1);
  AnswerTheAd(GetParam(), "TryWeapon");
  const bool paid = GetParam() == AdOutcome::Paid;
  EXPECT_EQ(MainPlayer::HasTemporaryWeapon(), paid);
  EXPECT_EQ(canvas->weaponButton->IsSelected(), paid) << "shown as taken";
  WaitForTheGun();
  if (paid) {
    auto* holder = Player().GetComponentInChildren<WeaponHolder>(true);
    EXPECT_EQ(Rifle().rifle.Get(), holder->GetWeapon(MainPlayer::TemporaryWeapon));
    EXPECT_TRUE(GameDataX::WeaponProgress::IsWeaponTried(*BottleSpinCanvas::Weapon));
  }
}

INSTANTIATE_TEST_SUITE_P(PaidOrNot, TrialWeaponTest,
                         ::testing::Values(AdOutcome::Paid, AdOutcome::ClosedEarly), NameOf);

// With both settings on, the tap grants the boost without the network, so no advertisement is
// answered here. They are written before the game starts, and the last check follows the boost
// from MainPlayer to the rifle.
TEST_F(OfferFixture, ATestersBuildGrantsThePreRoundAmmunitionAtOnceForTheShot) {
  GameDataX::Set(SettingsKeys::DebugMode, true);
  GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  ReachTheSecondRoundsBottle();
  ASSERT_TRUE(PressOnceItTakesTaps(&FindFirst<BottleSpinCanvas>()->bulletButton->Owner()));
  EXPECT_TRUE(MainPlayer::HasInfiniteBullet()) << "no advertisement asked for";
  EXPECT_FALSE(network->Showing());
  WaitForTheGun();
  EXPECT_TRUE(Rifle().infiniteAmmo) << "the spin landed on him and the rifle took the boost";
}

struct BoostCase {
  const char* name;
  Ref<PreRoundRVButton> BottleSpinCanvas::*button;
  bool (*held)();
  bool spinOntoHim;  // a boost for the shot wants the shot
};

class PreRoundBoostTest : public OfferFixture, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(PreRoundBoostTest, InATestersBuildIsHeldAtOnceAndOnlyTheShotsBoostTurnsTheSpin) {
  const BoostCase& c = GetParam();
  GameDataX::Set(SettingsKeys::DebugMode, true);
  GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  ReachTheSecondRoundsBottle();
  // ReachTheSecondRoundsBottle raised this flag itself. It must be down again here, or the last
  // check would read that old value and not the effect of the tap.
  ASSERT_FALSE(GameDataX::Constants::OverrideSpinToShoot()) << "the first spin honoured it";
  auto* canvas = FindFirst<BottleSpinCanvas>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(PressOnceItTakesTaps(&(canvas->*c.button)->Owner()));
  EXPECT_TRUE(c.held());
  EXPECT_EQ(GameDataX::Constants::OverrideSpinToShoot(), c.spinOntoHim);
}

INSTANTIATE_TEST_SUITE_P(Boosts, PreRoundBoostTest,
                         ::testing::Values(BoostCase{"InfiniteAmmunition",
                                                     &BottleSpinCanvas::bulletButton,
                                                     MainPlayer::HasInfiniteBullet, true},
                                           BoostCase{"Shield", &BottleSpinCanvas::shieldButton,
                                                     MainPlayer::HasShield, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ammunition runs out with every runner still on the course.
class AmmoOfferTest : public OfferFixture {
 protected:
  // The count is written once the rifle is active and no shot has been fired, so nobody has been
  // hit when the ammunition ends.
  void RunOutOfAmmo() {
    WaitForTheGun();
    Rifle().remainingAmmo = 0;
  }
  bool WaitForTheAmmoOffer() {
    return StepUntil([&] { return ActiveGroup() == Group::NoAmmo; }, 10.0);
  }
  // Takes the lowest speed, so 0 means that at least one runner stands and anything above 0 that
  // all of them move: speeds of 4, 0 and 5 give 0. With nobody to measure it returns 1e9, so a
  // check for 0 cannot pass on an empty course.
  float SlowestRunner() const {
    float slowest = 1e9f;
    for (AIPlayer* ai : ActiveAIs()) {
      if (auto* legs = ai->GetComponent<CharacterControllerNavigator>()) {
        slowest = std::min(slowest, legs->movementSpeed);
      }
    }
    return slowest;
  }
};

// The runners are measured twice, at 0 while the popup is open and above 0 after the payment. In
// between, the same round resumes without a reload, with the rifle refilled to 3.
TEST_F(AmmoOfferTest, PaidInfiniteAmmunitionLetsTheRoundGoOnWithTheRunnersReleased) {
  StartGame();
  PressPlay();
  RunOutOfAmmo();
  ASSERT_TRUE(WaitForTheAmmoOffer());
  EXPECT_EQ(SlowestRunner(), 0.0f) << "the runners wait while the popup asks";
  ASSERT_TRUE(PressOnceItTakesTaps(AcceptButton(Group::NoAmmo)));
  AnswerTheAd(AdOutcome::Paid, "InfAmmoEndGame");
  EXPECT_TRUE(Controller().IsGameContinuing);
  EXPECT_TRUE(Rifle().infiniteAmmo);
  EXPECT_EQ(Rifle().remainingAmmo, 3);
  EXPECT_TRUE(MainPlayer::HasInfiniteBullet());
  EXPECT_GT(SlowestRunner(), 0.0f) << "released";
  EXPECT_EQ(ActiveGroup(), Group::Shooting);
  EXPECT_FALSE(TournamentController::SkippedInfAmmoEndGame);
  EXPECT_EQ(CountOf("clicked_get_infinite_ammo_on_ammo_ran_out"), 1);
  Step(static_cast<int>(5.0 / kFrame));
  EXPECT_NE(ActiveGroup(), Group::NoAmmo) << "no second offer in the round";
}

TEST_F(AmmoOfferTest, ClosedEarlyEndsTheRoundAsARunOut) {
  StartGame();
  PressPlay();
  RunOutOfAmmo();
  ASSERT_TRUE(WaitForTheAmmoOffer());
  ASSERT_TRUE(PressOnceItTakesTaps(AcceptButton(Group::NoAmmo)));
  AnswerTheAd(AdOutcome::ClosedEarly, "InfAmmoEndGame");
  EXPECT_FALSE(Controller().IsGameContinuing);
  EXPECT_TRUE(TournamentController::SkippedInfAmmoEndGame);
  EXPECT_FALSE(Rifle().infiniteAmmo);
  EXPECT_EQ(CountOf("level_fail"), 1) << "no kill: the shooting round is lost";
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
}

// Declined by its countdown once; the next run-out of the tournament offers it again only
// in the every-run-out mode.
class AmmoOfferModeTest : public AmmoOfferTest, public ::testing::WithParamInterface<int> {};

// Nobody answers the popup here. The first round goes alike in both modes, then the scene reloads
// and the second run-out parts them: mode 0 must bring NoAmmo again, mode 1 must not.
TEST_P(AmmoOfferModeTest, TheCountdownDeclinesAndTheModeDecidesTheNextOffer) {
  GameDataX::Set(SettingsKeys::InfAmmoInRound, GetParam());
  StartGame();
  // The fixture's constructor reset RemoteConfig, so the game must not go on before its copy
  // agrees with the setting just written.
  ASSERT_TRUE(StepUntil([&] { return RemoteConfig::infAmmoInRound == GetParam(); }, 5.0));
  PressPlay();
  RunOutOfAmmo();
  ASSERT_TRUE(WaitForTheAmmoOffer());
  // Half a second over the countdown, so that it ends inside the wait while a much longer one
  // fails.
  ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }, 3.5))
      << "the 3 s countdown ran out";
  EXPECT_TRUE(TournamentController::SkippedInfAmmoEndGame);
  EXPECT_EQ(CountOf("skipped_infinite_ammo_on_ammo_ran_out"), 1);
  ASSERT_TRUE(WaitForReload());

  // Puts him at the gun again; otherwise the spin could choose an AI and RunOutOfAmmo would fail
  // on the phase.
  GameDataX::Constants::SetOverrideSpinToShoot(true);
  RunOutOfAmmo();
  // Taken after the reload, as the first round's controller went with its scene.
  TournamentController& controller = Controller();
  ASSERT_TRUE(StepUntil(
      [&] { return ActiveGroup() == Group::NoAmmo || !controller.IsGameContinuing; }, 10.0));
  EXPECT_EQ(ActiveGroup() == Group::NoAmmo, GetParam() != 1) << "offered again";
}

INSTANTIATE_TEST_SUITE_P(RemoteModes, AmmoOfferModeTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 1 ? std::string("FirstOnly")
                                                  : std::string("EveryRunOut");
                         });

}  // namespace
}  // namespace bp::test
