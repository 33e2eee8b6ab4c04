// The party house's upgrade buttons and props: prices and levels from the price list, the
// face a button shows, paying with money or an advertisement, and one upgrade at a time.

#include <gtest/gtest.h>

#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"
#include "tournament/PropUpgradeButton.h"
#include "tournament/UpgradableProp.h"

namespace {

using Type = PropType;

// The store sits behind GameDataX's static access for the life of one test, so prices, levels and
// money written through any class can be read back from it directly, and nothing carries over to
// the next test.
class PartyHouseTest : public bp::test::EngineFixture {
 protected:
  PartyHouseTest() { GameDataX::SetStore(&store); }
  // Runs before the store member is destroyed, so GameDataX never holds a pointer to a dead store.
  ~PartyHouseTest() override { GameDataX::SetStore(nullptr); }

  // Builds a button with its texts and faces wired by hand, then gives it the price list. The
  // number of prices also becomes the type's maximum level, so tests that are only about props
  // still create a button first.
  PropUpgradeButton& Button(Type type, std::vector<int> costs) {
    auto& button = Create("Button").AddComponent<PropUpgradeButton>();
    button.type = type;
    button.versionText = &Create("Version").AddComponent<bp::ui::Text>();
    button.moneyText = &Create("Money").AddComponent<bp::ui::Text>();
    button.standardFace = &Create("Standard");
    button.notEnoughMoneyFace = &Create("Poor");
    button.withMoneyObj = &Create("WithMoney");
    button.withRVObj = &Create("WithRV");
    button.maxedOutObj = &Create("Maxed");
    button.SetCosts(std::move(costs));
    return button;
  }

  // A type with n prices has n + 1 models, since level 0 has one of its own: three lamp prices go
  // with four models. The models are added after the component, so the refresh is called by hand
  // to apply the saved level to them.
  UpgradableProp& Prop(Type type, int models) {
    auto& prop = Create("Prop").AddComponent<UpgradableProp>();
    prop.type = type;
    for (int i = 0; i < models; ++i) prop.versions.emplace_back(&Create("Model"));
    prop.RefreshApearance();
    return prop;
  }

  // Joins the name of each active face, so comparing with a single name also proves that the other
  // two are hidden; two faces at once would give "money ad ".
  static std::string Faces(const PropUpgradeButton& button) {
    std::string shown;
    if (button.withMoneyObj->ActiveSelf()) shown += "money ";
    if (button.withRVObj->ActiveSelf()) shown += "ad ";
    if (button.maxedOutObj->ActiveSelf()) shown += "max ";
    return shown;
  }

  // With both settings on, an advertisement offer is granted at once: the carpet test sees its
  // level rise right after the press, with no step in between.
  static void TurnRewardedAdsOff() {
    GameDataX::Set(SettingsKeys::DebugMode, true);
    GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  }

  bp::MemorySettingsStore store;
};

// One saved level and balance, and what the button must show for them. The version text counts
// from one, so level 0 reads 1.
struct LevelCase {
  int level;
  int money;
  int price;
  const char* version;
  const char* faces;
};

TEST_F(PartyHouseTest, TheButtonShowsTheLevelThePriceAndHowItCanBeHad) {
  PropUpgradeButton& button = Button(Type::Sofa, {100, 250, 600});
  EXPECT_EQ(UpgradableProp::GetPropMaxLevel(Type::Sofa), 3) << "as many levels as prices";
  // The maximum is saved under the type's name. The -1 default could not be mistaken for a saved
  // value.
  EXPECT_EQ(store.GetInt("Sofa_max_level", -1), 3);
  // The balance decides between money and advertisement at each level: 100 buys at 100, while 599
  // against 600 is one short. Level 3 has no fourth price, so the cost stays at the last one, 600,
  // and the maxed face shows although 5000 would cover it.
  const LevelCase cases[] = {{0, 100, 100, "LVL\n1", "money "},
                             {0, 90, 100, "LVL\n1", "ad "},
                             {1, 5000, 250, "LVL\n2", "money "},
                             {2, 599, 600, "LVL\n3", "ad "},
                             {3, 5000, 600, "LVL\n4", "max "}};
  for (const LevelCase& c : cases) {
    UpgradableProp::SetPropLevel(Type::Sofa, c.level);
    GameDataX::PlayerData::SetMoney(c.money);
    // Level and money are set first, because the button shows what it found at its last refresh.
    button.RefreshAppearance();
    EXPECT_EQ(button.UpgradeCost(), c.price) << "level " << c.level;
    EXPECT_EQ(button.versionText->GetText(), c.version) << "level " << c.level;
    EXPECT_EQ(Faces(button), c.faces) << "level " << c.level << ", money " << c.money;
    if (std::string(c.faces) == "money ") {
      EXPECT_EQ(button.moneyText->GetText(), std::to_string(c.price));
    }
  }
}

TEST_F(PartyHouseTest, AStoredLevelIsClampedToTheMaximumAndShowsItsModel) {
  Button(Type::Lamp, {10, 20, 30});
  // With three prices, 9 is cut to 3 before it is saved, so the store holds 3 as well.
  UpgradableProp::SetPropLevel(Type::Lamp, 9);
  EXPECT_EQ(UpgradableProp::GetPropLevel(Type::Lamp), 3);
  EXPECT_EQ(store.GetInt("Lamp_level", -1), 3);
  UpgradableProp::SetPropLevel(Type::Lamp, 2);
  UpgradableProp& lamp = Prop(Type::Lamp, 4);
  // The level was set to 2 before the prop was built, so the refresh in Prop must pick model 2 and
  // hide the other three.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lamp.versions[static_cast<std::size_t>(i)]->ActiveSelf(), i == 2) << "model " << i;
  }
  EXPECT_EQ(UpgradableProp::CurrTransformOfType(Type::Lamp), &lamp.versions[2]->GetTransform());
  EXPECT_EQ(UpgradableProp::CurrTransformOfType(Type::Plant), nullptr) << "no plant in the room";
}

// A price equal to the balance is affordable: 250 - 250 leaves 0. The second press comes while the
// first upgrade is playing and is ignored, so the level is 1 and not 2.
TEST_F(PartyHouseTest, BuyingAtExactlyTheBalanceUpgradesAndLeavesNothingAndADoubleTapPaysOnce) {
  PropUpgradeButton& button = Button(Type::Bar, {250, 600});
  UpgradableProp& bar = Prop(Type::Bar, 3);
  GameDataX::PlayerData::SetMoney(250);
  button.RefreshAppearance();
  button.Upgrade();
  button.Upgrade();
  EXPECT_EQ(GameDataX::PlayerData::Money(), 0);
  // The level is saved at the press, before a single step has run; only the models wait for the
  // animation.
  EXPECT_EQ(UpgradableProp::GetPropLevel(Type::Bar), 1);
  EXPECT_TRUE(PropUpgradeButton::IsUpgrading());
  Step(40);  // the swap's halves, in real time
  EXPECT_TRUE(bar.versions[1]->ActiveSelf());
  EXPECT_FALSE(bar.versions[0]->ActiveSelf());
  Step(60);
  EXPECT_FALSE(PropUpgradeButton::IsUpgrading());
  EXPECT_EQ(Faces(button), "ad ") << "refreshed once the panel is back: 600 is out of reach";
}

// The level belongs to the type and not to the prop: one call raises it from 0 to 1 however many
// props share it, and each prop then swaps its own models.
TEST_F(PartyHouseTest, TwoPropsOfOneTypeRiseOneLevelTogether) {
  Button(Type::BarChair, {10, 20});
  UpgradableProp& left = Prop(Type::BarChair, 3);
  UpgradableProp& right = Prop(Type::BarChair, 3);
  UpgradableProp::Upgrade(Type::BarChair);
  EXPECT_EQ(UpgradableProp::GetPropLevel(Type::BarChair), 1);
  Step(70);
  for (const UpgradableProp* chair : {&left, &right}) {
    EXPECT_TRUE(chair->versions[1]->ActiveSelf());
    EXPECT_FALSE(chair->versions[0]->ActiveSelf());
  }
}

// The upgrading flag is shared by all buttons, so a press on the plant is dropped while the sofa
// plays: only the sofa's 100 leaves the 1000.
TEST_F(PartyHouseTest, ASecondButtonWhileAnUpgradePlaysDoesNothing) {
  PropUpgradeButton& sofa = Button(Type::Sofa, {100});
  PropUpgradeButton& plant = Button(Type::Plant, {50});
  GameDataX::PlayerData::SetMoney(1000);
  sofa.RefreshAppearance();
  plant.RefreshAppearance();
  sofa.Upgrade();
  plant.Upgrade();
  EXPECT_EQ(GameDataX::PlayerData::Money(), 900);
  EXPECT_EQ(UpgradableProp::GetPropLevel(Type::Plant), 0);
  Step(120);
  plant.Upgrade();
  EXPECT_EQ(UpgradableProp::GetPropLevel(Type::Plant), 1) << "free again once it is over";
}

TEST_F(PartyHouseTest, ShortOfMoneyAnAdvertisementUpgradesWithoutSpending) {
  TurnRewardedAdsOff();
  PropUpgradeButton& button = Button(Type::Carpet, {100, 200});
  GameDataX::PlayerData::SetMoney(90);
  button.RefreshAppearance();
  // The refresh found 90 against a price of 100. If the button still offered money, the press
  // below would not test the advertisement.
  ASSERT_FALSE(button.WithMoney());
  button.Upgrade();
  EXPECT_EQ(UpgradableProp::GetPropLevel(Type::Carpet), 1);
  EXPECT_EQ(GameDataX::PlayerData::Money(), 90);
}

TEST_F(PartyHouseTest, MoneySpentSinceTheLastLookShowsTheShortFaceForASecondAndSpendsNothing) {
  PropUpgradeButton& button = Button(Type::TV, {250});
  GameDataX::PlayerData::SetMoney(300);
  button.RefreshAppearance();
  // The button still believes in the 300 it saw at its refresh. The press must look at the balance
  // again, and 200 does not cover 250.
  GameDataX::PlayerData::SetMoney(200);
  button.Upgrade();
  EXPECT_EQ(GameDataX::PlayerData::Money(), 200);
  EXPECT_EQ(UpgradableProp::GetPropLevel(Type::TV), 0);
  EXPECT_TRUE(button.notEnoughMoneyFace->ActiveSelf());
  EXPECT_FALSE(button.standardFace->ActiveSelf());
  Step(70);
  EXPECT_FALSE(button.notEnoughMoneyFace->ActiveSelf());
  EXPECT_TRUE(button.standardFace->ActiveSelf());
}

TEST_F(PartyHouseTest, AMaxedOutTypeIgnoresThePress) {
  // Both ways of paying are open, 1000 in money and offers granted at once, so only the maximum
  // level can stop the press.
  TurnRewardedAdsOff();
  PropUpgradeButton& button = Button(Type::Frame, {60});
  UpgradableProp::SetPropLevel(Type::Frame, 1);
  GameDataX::PlayerData::SetMoney(1000);
  button.RefreshAppearance();
  button.Upgrade();
  EXPECT_EQ(GameDataX::PlayerData::Money(), 1000);
  EXPECT_FALSE(PropUpgradeButton::IsUpgrading());
}

}  // namespace
