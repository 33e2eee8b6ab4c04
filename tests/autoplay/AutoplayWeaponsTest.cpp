// The bot at the level end's weapon reward, through the real scenes: it buys what it can
// afford; otherwise its own coin asks for the advertisement or skips.

#include <gtest/gtest.h>

#include <memory>

#include "ScenarioFixture.h"
#include "gameui/UIManager.h"
#include "platform/engine/Random.h"
#include "progress/GameDataX.h"
#include "progress/Weapon.h"
#include "progress/WeaponContainer.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

struct EconomyCase {
  const char* name;
  int money;
  float coin;  // every draw of the bot's stream
  bool unlocked;
  const char* event;  // sent at the popup, or empty
};

class AutoplayWeaponsTest : public ScenarioFixture,
                            public ::testing::WithParamInterface<EconomyCase> {
 protected:
  AutoplayWeaponsTest() : ScenarioFixture(/*autoplay=*/true) {
    GameDataX::PlayerData::SetMoney(GetParam().money);
    auto coins = std::make_shared<ScriptedRandomSource>();
    for (int i = 0; i < 64; ++i) coins->PushUnits({GetParam().coin});
    Random::SetSource(coins, RandomStream::Choices);
  }

  static bool AtTheWeaponReward() {
    const auto* ui = UIManager::Instance();
    return ui && ui->uiGroupController.ActiveGroup() == UIGroupController::Group::WeaponRewardPanel;
  }
};

TEST_P(AutoplayWeaponsTest, AtTheWeaponRewardTheBotBuysOrFlipsForTheAdvertisement) {
  const EconomyCase& c = GetParam();
  StartGame();
  // The test's own kills win the tournament; the bot plays along.
  ASSERT_TRUE(WinTheTournament());
  ASSERT_TRUE(StepUntil(AtTheWeaponReward));
  const Weapon& first = *WeaponContainer::Instance()->GetWeaponOfIndex(1);
  const int moneyThere = GameDataX::PlayerData::Money();
  ASSERT_EQ(moneyThere >= first.Cost(), c.money >= first.Cost()) << "the case's money holds";
  ASSERT_TRUE(StepUntil([] { return !AtTheWeaponReward(); }, 30.0)) << "the bot moved on";
  EXPECT_EQ(GameDataX::WeaponProgress::IsWeaponUnlocked(first), c.unlocked);
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon() == &first, c.unlocked);
  if (*c.event) {
    EXPECT_EQ(CountOf(c.event), 1) << c.event;
  }
  EXPECT_EQ(CountOf("bought_weapon_with_money") + CountOf("clicked_get_rewarded_weapon"),
            *c.event ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AutoplayWeaponsTest,
    ::testing::Values(EconomyCase{"RichBuys", 50000, 0.9f, true, "bought_weapon_with_money"},
                      // No ad network here: the advertisement asked for never pays.
                      EconomyCase{"PoorAsksForTheAdvertisement", 0, 0.1f, false,
                                  "clicked_get_rewarded_weapon"},
                      EconomyCase{"PoorSkips", 0, 0.9f, false, ""}),
    [](const ::testing::TestParamInfo<EconomyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bp::test
