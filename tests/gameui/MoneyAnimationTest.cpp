// The coins that pay money into a counter: the shares, the timings, the balance rising coin
// by coin, and no money lost when the animation goes mid-flight.

#include "gameui/MoneyAnimation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElement.h"
#include "progress/MoneyInFlight.h"

namespace {

using bp::Vec2;
using Money = GameDataX::PlayerData;

// `coins` is the count asked for, which may be zero or negative. `shares` is the expected result,
// and its length is the number of coins that really fly.
struct ShareCase {
  int amount;
  int coins;
  std::vector<int> shares;
};

// The remainder goes one unit at a time to the first coins: 250 over 8 is 31 each with 2 left
// over, so two coins carry 32 and six carry 31. An amount smaller than the count makes fewer
// coins, so none carries zero. A count below one still gives one coin with the whole amount, and
// an amount of zero or less gives no coin.
TEST(MoneyAnimationShares, SplitTheWholeAmountOverTheCoins) {
  for (const ShareCase& c : {
           ShareCase{250, 8, {32, 32, 31, 31, 31, 31, 31, 31}},
           ShareCase{240, 8, {30, 30, 30, 30, 30, 30, 30, 30}},
           ShareCase{5, 8, {1, 1, 1, 1, 1}},
           ShareCase{7, 0, {7}},
           ShareCase{7, -3, {7}},
           ShareCase{0, 8, {}},
           ShareCase{-20, 8, {}},
       }) {
    EXPECT_EQ(MoneyAnimation::Shares(c.amount, c.coins), c.shares) << c.amount << "/" << c.coins;
  }
  // The largest int over 10 coins leaves a remainder of 7, so both the division and the spreading
  // are exercised at the edge of the range. The sum starts from a 64-bit zero because accumulate
  // adds in the type of its start value.
  const std::vector<int> most = MoneyAnimation::Shares(std::numeric_limits<int>::max(), 10);
  EXPECT_EQ(std::accumulate(most.begin(), most.end(), std::int64_t{0}),
            std::numeric_limits<int>::max());
}

// A canvas with a layer; the coins start at its middle and fly to its top right.
class MoneyAnimationTest : public bp::test::UiFixture {
 protected:
  static constexpr int kBefore = 40;
  static constexpr int kAmount = 250;
  static constexpr int kCoins = 8;
  // The three times add up to 1.05 s, which is 63 frames at 60 frames a second. The tests count
  // their steps from this, so a change to any of the three durations must be carried over here.
  static constexpr int kFramesToFirstLanding = 63;  // 0.25 s wait + 0.3 s growth + 0.5 s flight

  // The balance is set before the manager is built, so whatever reads it during the build already
  // finds 40. The coin template adds only a RectTransform, which is all that CentreOf needs to
  // locate a coin.
  MoneyAnimationTest() {
    Money::SetMoney(kBefore);
    Build({}, [&](UIManager&) {
      bp::GameObject& canvas = Create("Canvas");
      canvas.AddComponent<bp::ui::Canvas>();
      layer = &bp::ui::CreateElement(*scene, canvas, {Vec2(0.0f), Vec2(1125.0f, 2436.0f)}, "Layer");
      origin =
          &bp::ui::CreateElement(*scene, *layer, {{500.0f, 1200.0f}, {600.0f, 1300.0f}}, "Origin");
      target =
          &bp::ui::CreateElement(*scene, *layer, {{950.0f, 2250.0f}, {1050.0f, 2350.0f}}, "Target");
      coins = &layer->AddComponent<MoneyAnimation>();
      coins->origin = origin->GetComponent<bp::ui::RectTransform>();
      coins->target = target->GetComponent<bp::ui::RectTransform>();
      coins->moneyCreationRadius = 100.0f;
      coins->moneyCount = kCoins;
      coins->moneyTemplate = [](bp::GameObject& root) {
        root.AddComponent<bp::ui::RectTransform>();
      };
    });
  }

  // Origin and Target are children of the same layer, so the name filter keeps them out. A coin
  // that has landed may still hang in the tree until its destruction is carried out, so those
  // already marked are skipped.
  std::vector<bp::GameObject*> Coins() const {
    std::vector<bp::GameObject*> found;
    for (bp::Transform* child : layer->GetTransform().Children()) {
      if (child->Object().Name() == "Coin" && !child->Object().IsBeingDestroyed())
        found.push_back(&child->Object());
    }
    return found;
  }
  // The centre is in screen units, not canvas units. A distance given in canvas units, such as the
  // creation radius, must be multiplied by the canvas scale before it is compared.
  Vec2 CentreOf(const bp::GameObject& object) const {
    return object.GetComponent<bp::ui::RectTransform>()->Frame().ScreenBounds().Center();
  }

  bp::GameObject* layer = nullptr;
  bp::GameObject* origin = nullptr;
  bp::GameObject* target = nullptr;
  MoneyAnimation* coins = nullptr;
};

// The whole amount is booked as in flight when Play is called, and each landing moves one share
// from there to the balance. The sum of the two must therefore be 40 + 250 = 290 after every
// single frame.
TEST_F(MoneyAnimationTest, TheBalanceRisesCoinByCoinAndEndsWithTheWholeAmount) {
  std::vector<int> landed;
  coins->coinLanded.AddListener([&](int share) { landed.push_back(share); });
  coins->Play(kAmount, 0.25f);
  EXPECT_EQ(MoneyInFlight::Amount(), kAmount) << "saved before the first coin leaves";
  EXPECT_EQ(Money::Money(), kBefore);
  int rises = 0;
  int last = kBefore;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    // Whatever the frame, nothing is lost: what has not landed is saved in flight.
    ASSERT_EQ(Money::Money() + MoneyInFlight::Amount(), kBefore + kAmount) << frame;
    // Counting changes rather than landings also shows that no two coins land in the same frame:
    // two together would make one rise, and the count would stay below eight.
    if (Money::Money() != last) ++rises;
    last = Money::Money();
  }
  EXPECT_EQ(Money::Money(), kBefore + kAmount);
  EXPECT_EQ(MoneyInFlight::Amount(), 0);
  EXPECT_EQ(rises, kCoins) << "one rise per coin";
  // The landed shares are compared in order, so the coins with the larger shares must also be the
  // first to arrive.
  EXPECT_EQ(landed, MoneyAnimation::Shares(kAmount, kCoins));
  EXPECT_TRUE(Coins().empty()) << "every coin goes as it lands";
  EXPECT_EQ(coins->Remaining(), 0);
}

TEST_F(MoneyAnimationTest, ACoinAppearsNearTheOriginGrowsThenFliesToTheTarget) {
  coins->Play(kAmount, 0.25f);
  // 14 frames are 0.23 s, just short of the 0.25 s delay. The next two reach frame 16, one frame
  // after the first coin is due, so its scale is still small.
  Step(14);
  EXPECT_TRUE(Coins().empty()) << "nothing in the first quarter second";
  Step(2);
  ASSERT_EQ(Coins().size(), 1u);
  bp::GameObject& first = *Coins().front();
  // The radius of 100 is in canvas units, so it is scaled to the screen. The extra half unit
  // absorbs rounding.
  const float canvasScale = origin->GetComponent<bp::ui::RectTransform>()->Frame().canvasScale;
  EXPECT_LE(glm::distance(CentreOf(first), CentreOf(*origin)), 100.0f * canvasScale + 0.5f)
      << "inside the circle around the origin";
  EXPECT_LT(first.GetTransform().LocalScale().x, 0.5f) << "grows from nothing";
  // Frame 36 is 0.6 s. Growth ended at 0.55 s and the landing is due at 1.05 s, so the coin has
  // its full size but has paid nothing yet.
  Step(20);
  EXPECT_NEAR(first.GetTransform().LocalScale().x, 1.0f, 1e-3f) << "grown after 0.3 s";
  EXPECT_EQ(Money::Money(), kBefore) << "still in the air";
  // The 36 is the sum of the steps so far (14 + 2 + 20). This stops at frame 61, two before the
  // landing, and the next four steps go to frame 65, two past it.
  Step(kFramesToFirstLanding - 36 - 2);
  EXPECT_EQ(Money::Money(), kBefore);
  Step(4);
  EXPECT_EQ(Money::Money(), kBefore + 32) << "the first coin, with a remainder's share";
  EXPECT_GT(Coins().size(), 2u) << "the coins overlap in flight";
}

enum class Interruption { Disabled, Hidden, Destroyed };

class MoneyAnimationInterruptedTest : public MoneyAnimationTest,
                                      public ::testing::WithParamInterface<Interruption> {};

// Two payouts run at the same time, 250 and 750, so an interruption must settle the coins of both:
// 40 + 1000 = 1040.
TEST_P(MoneyAnimationInterruptedTest, AnAnimationThatGoesMidFlightLandsEverythingAtOnce) {
  coins->Play(kAmount, 0.25f);
  coins->Play(3 * kAmount, 0.25f);
  Step(kFramesToFirstLanding + 10);
  // These two checks prove that the interruption falls mid-flight. If no coin or every coin had
  // landed by then, the rest of the test would pass without showing anything.
  ASSERT_GT(Money::Money(), kBefore);
  ASSERT_LT(Money::Money(), kBefore + 4 * kAmount) << "some coins still fly";
  switch (GetParam()) {
    case Interruption::Disabled:
      coins->SetEnabled(false);
      break;
    case Interruption::Hidden:
      layer->SetActive(false);
      break;
    case Interruption::Destroyed:
      // As the scene's unload or the game's end takes it.
      bp::Destroy(*layer);
      break;
  }
  Step();
  EXPECT_EQ(Money::Money(), kBefore + 4 * kAmount);
  EXPECT_EQ(MoneyInFlight::Amount(), 0);
  // After the destruction `layer` and `coins` point to objects that are gone, so only the other
  // two cases may touch them. Both switches are turned back on whichever was used, since turning
  // on what is already on does no harm here.
  if (GetParam() != Interruption::Destroyed) {
    EXPECT_TRUE(Coins().empty());
    layer->SetActive(true);
    coins->SetEnabled(true);
  }
  // 200 frames are more than three seconds, time enough for a coin left over from before to resume
  // and push the balance past 1040.
  Step(200);
  EXPECT_EQ(Money::Money(), kBefore + 4 * kAmount) << "no coin pays twice";
}

INSTANTIATE_TEST_SUITE_P(Ways, MoneyAnimationInterruptedTest,
                         ::testing::Values(Interruption::Disabled, Interruption::Hidden,
                                           Interruption::Destroyed));

TEST_F(MoneyAnimationTest, WithNowhereToFlyThePayoutGoesInAtOnce) {
  coins->target.Reset();
  coins->Play(kAmount, 0.25f);
  // 30 frames are half a second, less than the 63 that a first landing needs. The full balance can
  // therefore only come from a direct payment, not from a flight.
  Step(30);
  EXPECT_EQ(Money::Money(), kBefore + kAmount);
  EXPECT_EQ(MoneyInFlight::Amount(), 0);
}

}  // namespace
