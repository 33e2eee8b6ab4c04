// The smaller pieces of the money on screen: displays that follow every write wherever they
// stand, the level-end payout of the UI manager, the shot bonus labels and the triple-money
// button's breath.

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "core/EventBroker.h"
#include "core/MoneyEvents.h"
#include "gameui/GroupWatcher.h"
#include "gameui/MoneyAnimation.h"
#include "gameui/MoneyBonusDisplayer.h"
#include "gameui/X3BucksAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "progress/MoneyInFlight.h"

namespace {

using bp::Vec2;
using Money = GameDataX::PlayerData;

// Starts at -1, so a display that was never refreshed cannot be mistaken for one that shows a zero
// balance.
class CountingDisplay final : public MoneyDisplay {
 public:
  void Refresh() override { shown = Money::Money(); }
  int shown = -1;
};

class MoneyWidgetsTest : public bp::test::UiFixture {
 protected:
  // The canvas is made on first use and then shared, so tests that need no layout run without one
  // and several elements in a test land under the same canvas.
  bp::GameObject& Canvas() {
    if (!canvas) {
      canvas = &Create("Canvas");
      canvas->AddComponent<bp::ui::Canvas>();
    }
    return *canvas;
  }
  bp::GameObject& Element(bp::GameObject& parent, Vec2 min, Vec2 max, const char* name) {
    return bp::ui::CreateElement(*scene, parent, {min, max}, name);
  }

  bp::GameObject* canvas = nullptr;
};

// The balance goes 40, 65, 70. The late display is created after Build, so nothing the manager
// collected while it was built can account for its updates.
TEST_F(MoneyWidgetsTest, EveryDisplayFollowsTheBalanceEvenOneMadeAfterTheManager) {
  Money::SetMoney(40);
  Build({});
  auto& late = Create("LateCounter").AddComponent<CountingDisplay>();
  EXPECT_EQ(late.shown, 40) << "shows the balance as it is enabled";
  auto& hidden = Create("HiddenCounter").AddComponent<CountingDisplay>();
  hidden.Owner().SetActive(false);
  Money::AddMoney(25);
  EXPECT_EQ(late.shown, 65);
  EXPECT_EQ(hidden.shown, 40) << "a hidden one waits";
  hidden.Owner().SetActive(true);
  EXPECT_EQ(hidden.shown, 65) << "and catches up when shown";
  // The step lets the destruction finish before the next write. A listener left behind would then
  // be called on an object that no longer exists.
  bp::Destroy(late.Owner());
  Step();
  Money::AddMoney(5);
  EXPECT_EQ(hidden.shown, 70) << "a display gone takes its listener with it";
}

// `paid` is what the balance must gain: the bonus of 70, or 210 when tripled. Without coins the
// manager's animation stays unset, and the money must arrive all the same.
struct PayoutCase {
  const char* name;
  bool x3;
  bool withCoins;
  int paid;
};

TEST_F(MoneyWidgetsTest, TheLevelEndPayoutIsTheBonusOrThreeTimesItWithOrWithoutCoins) {
  for (const PayoutCase& c : {PayoutCase{"single with coins", false, true, 70},
                              PayoutCase{"triple with coins", true, true, 210},
                              PayoutCase{"triple, no counter to fly to", true, false, 210}}) {
    // The cases share one scene and one balance, so each starts by resetting the money. It also
    // removes the manager of the case before; the first round has none yet, hence the null check.
    Money::SetMoney(40);
    if (ui) bp::Destroy(ui->Owner());
    Step();
    Build({}, [&](UIManager& manager) {
      manager.levelMoneyBonus = [] { return 70; };
      if (!c.withCoins) return;
      // These coins get neither origin nor target, so the payout goes in without a flight, and 0.3
      // s is enough where a real flight would need over a second.
      auto& coins = Create("Coins").AddComponent<MoneyAnimation>();
      coins.moneyCount = 0;
      manager.moneyAnimation = &coins;
    });
    ui->PlayMoneyAnimation(c.x3);
    // Checked before any frame has run: the amount must already be either in the balance or saved
    // in flight, so a game that ends right after the call loses nothing.
    EXPECT_EQ(Money::Money() + MoneyInFlight::Amount(), 40 + c.paid) << c.name;
    StepRealSeconds(0.3);
    EXPECT_EQ(Money::Money(), 40 + c.paid) << c.name;
  }
}

// Builds a layer with a displayer and an origin element, and a template that gives each label a
// text. Labels are raised either through a published event or by calling ShowBonus directly.
class BonusLabels : public MoneyWidgetsTest {
 protected:
  BonusLabels() {
    Build({}, [&](UIManager&) {
      bp::GameObject& layer = Element(Canvas(), Vec2(0.0f), {1125.0f, 2436.0f}, "Layer");
      labels = &layer.AddComponent<MoneyBonusDisplayer>();
      labels->origin = Element(layer, {400.0f, 1400.0f}, {700.0f, 1500.0f}, "From")
                           .GetComponent<bp::ui::RectTransform>();
      labels->stackStep = 120.0f;
      labels->moneyBonusTemplate = [](bp::GameObject& root) {
        root.AddComponent<bp::ui::RectTransform>().SetSizeDelta({300.0f, 100.0f});
        root.AddComponent<MoneyBonus>().text = &root.AddComponent<bp::ui::Text>();
      };
    });
  }
  // Searches the whole layer, which is the parent of the origin, so it finds the labels wherever
  // below the layer the displayer puts them.
  std::vector<MoneyBonus*> Shown() const {
    return labels->origin->Owner()
        .GetTransform()
        .Parent()
        ->Object()
        .GetComponentsInChildren<MoneyBonus>();
  }
  // Height grows upwards: a rising label gets a larger value, and one stacked below another gets a
  // smaller one.
  float HeightOf(const MoneyBonus& label) const {
    return label.GetComponent<bp::ui::RectTransform>()->AnchoredPosition().y;
  }

  MoneyBonusDisplayer* labels = nullptr;
};

// The displayer is never called for the first two labels; they come from the events alone. The
// texts depend on the amount only, as the flag differs between the two events and both read the
// same way.
TEST_F(BonusLabels, EachShotBonusPopsALabelThatStacksRisesAndGoes) {
  Core::Events::EventBroker::Publish(MainGame::Money::ShotBonusGained{30, true});
  Core::Events::EventBroker::Publish(MainGame::Money::ShotBonusGained{10, false});
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0]->text->GetText(), "+30");
  EXPECT_EQ(Shown()[1]->text->GetText(), "+10");
  const float first = HeightOf(*Shown()[0]);
  // Both labels are measured before any frame runs, so neither has risen yet and the gap is
  // exactly one `stackStep`.
  EXPECT_FLOAT_EQ(HeightOf(*Shown()[1]), first - 120.0f) << "the second under the first";
  StepRealSeconds(0.6);
  EXPECT_GT(HeightOf(*Shown()[0]), first + 50.0f) << "rising";
  // Together with the 0.6 s already spent this is longer than a full rise, so both labels have run
  // out whatever frame they started on.
  StepRealSeconds(MoneyBonus::kRiseSeconds);
  EXPECT_TRUE(Shown().empty()) << "gone once faded";
  labels->ShowBonus(0);
  EXPECT_TRUE(Shown().empty()) << "no label for nothing";
}

// The button's scale and the arrow run on separate cycles. The scale is smallest about one second
// in and largest again after about two, while the arrow slides from its start on the left to zero
// in about one second and then jumps back.
TEST_F(MoneyWidgetsTest, TheTripleMoneyButtonBreathesAndItsArrowSlidesInWhileShown) {
  X3BucksAnimation* breath = nullptr;
  bp::ui::RectTransform* arrow = nullptr;
  Build({}, [&](UIManager&) {
    bp::GameObject& button = Element(Canvas(), {400.0f, 100.0f}, {800.0f, 250.0f}, "Button");
    arrow =
        Element(button, Vec2(0.0f), {90.0f, 100.0f}, "Arrow").GetComponent<bp::ui::RectTransform>();
    breath = &button.AddComponent<X3BucksAnimation>();
    breath->arrow = arrow;
  });
  const auto scale = [&] { return breath->Owner().GetTransform().LocalScale().x; };
  EXPECT_NEAR(arrow->AnchoredPosition().x, X3BucksAnimation::kArrowStart.x, 5.0f);
  StepRealSeconds(0.95);
  EXPECT_NEAR(scale(), X3BucksAnimation::kSmallest, 0.01f);
  EXPECT_NEAR(arrow->AnchoredPosition().x, 0.0f, 3.0f);
  // 1.2 s in, the arrow has begun its second slide and is left of -40 again. If it swung back
  // instead of restarting, it would still be nearer to zero.
  StepRealSeconds(0.25);
  EXPECT_LT(arrow->AnchoredPosition().x, -40.0f) << "and again from the start";
  StepRealSeconds(0.75);
  EXPECT_NEAR(scale(), X3BucksAnimation::kLargest, 0.01f);
  // Stops 2.45 s in, in the middle of a breath, so the scale is at neither end. That makes the
  // next checks tell a true standstill from a reset, and the restart at the largest size from a
  // resumed breath.
  StepRealSeconds(0.5);
  breath->Owner().SetActive(false);
  const float stopped = scale();
  const float arrowStopped = arrow->AnchoredPosition().x;
  StepRealSeconds(0.5);
  EXPECT_FLOAT_EQ(scale(), stopped) << "still while hidden";
  EXPECT_FLOAT_EQ(arrow->AnchoredPosition().x, arrowStopped);
  breath->Owner().SetActive(true);
  EXPECT_FLOAT_EQ(scale(), X3BucksAnimation::kLargest) << "starts afresh when shown";
}

// The watcher must react to the active group itself, because the group is switched in two ways
// here: directly on the controller and through the manager's ActivateGroup.
TEST_F(MoneyWidgetsTest, AWatcherFollowsTheShownGroupWhoeverSwitchesIt) {
  GroupWatcher* watcher = nullptr;
  Build({Group::WeaponRewardPanel, Group::ClothingRewardPanel, Group::Bottle}, [&](UIManager&) {
    auto& layer = Create("Layer");
    watcher = &layer.AddComponent<GroupWatcher>();
    watcher->groups = {Group::WeaponRewardPanel, Group::ClothingRewardPanel};
    watcher->fade = &layer.AddComponent<bp::ui::CanvasGroup>();
    // Starts invisible, so the full alpha seen later can only come from the watcher's own fade.
    watcher->fade->SetAlpha(0.0f);
  });
  int entered = 0;
  watcher->entered.AddListener([&] { ++entered; });
  // As the level-end queue does: straight through the group controller.
  ui->uiGroupController.SetActiveGroup(Group::ClothingRewardPanel);
  StepRealSeconds(0.3);
  EXPECT_FLOAT_EQ(watcher->fade->Alpha(), 1.0f);
  // Both groups are on the watcher's list, so going from one to the other is neither a leave nor a
  // new entry. Only Bottle, which is not on it, ends the stretch and fades the layer out.
  ui->uiGroupController.SetActiveGroup(Group::WeaponRewardPanel);
  StepRealSeconds(0.3);
  EXPECT_EQ(entered, 1) << "one stretch of its groups is entered once";
  ui->ActivateGroup(Group::Bottle);
  StepRealSeconds(0.3);
  EXPECT_FLOAT_EQ(watcher->fade->Alpha(), 0.0f);
  ui->uiGroupController.SetActiveGroup(Group::WeaponRewardPanel);
  // One frame is enough for the entry to be counted; the event does not wait for the fade to
  // finish.
  Step();
  EXPECT_EQ(entered, 2);
}

}  // namespace
