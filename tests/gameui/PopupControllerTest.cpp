/*
 * Drives the level-end queue through the manager's ShowNextPopup, with a fake flow that records
 * what it is asked instead of changing scenes. The first call after a won tournament applies the
 * reward and fills the queue from the wins, the shooting mode and the outfit progress. Each call
 * presents one popup, and the call that finds none left reloads the menu. The fake is reached
 * through a static pointer, so it must be registered before the manager is built and cleared
 * before the fixture is torn down.
 */
#include "gameui/PopupController.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "core/Provided.h"
#include "progress/RemoteConfig.h"

namespace {

using Group = UIGroupController::Group;
using Stats = GameDataX::Statistics;

// The three fields `won`, `hasReward` and `clothPercent` are the answers a test chooses, and the
// rest is the record of calls. `presented` and `moneyAnimations` grow together, so equal indices
// belong to the same popup.
class FakeFlow final : public LevelEndFlow {
 public:
  static FakeFlow* Instance() { return live; }
  static inline FakeFlow* live = nullptr;

  bool IsTournamentWon() const override { return won; }
  bool ApplyLevelReward() override {
    ++rewardsApplied;
    return hasReward;
  }
  float ClothRewardAddedPercentage() const override { return clothPercent; }
  void BindLevelCompleted() override { ++bound; }
  void Present(Group group, bool withMoneyAnimation) override {
    presented.push_back(group);
    moneyAnimations.push_back(withMoneyAnimation);
  }
  void ReloadToMenu() override { ++reloads; }

  bool won = true;
  bool hasReward = true;
  float clothPercent = 0.0f;
  int rewardsApplied = 0;
  int bound = 0;
  int reloads = 0;
  std::vector<Group> presented;
  std::vector<bool> moneyAnimations;
};

class PopupControllerTest : public bp::test::UiFixture {
 protected:
  void SetUp() override {
    FakeFlow::live = &flow;
    Core::Provided<LevelEndFlow>::BySingleton<FakeFlow>();
    Build({Group::WeaponRewardPanel, Group::ClothingRewardPanel, Group::MultiShootUnlockPanel});
  }
  void TearDown() override {
    FakeFlow::live = nullptr;
    UiFixture::TearDown();
  }
  // Shows popups until the queue reloads the menu.
  void ShowAll() {
    // The longest queue here holds two popups, so the third call reloads. The limit of four keeps
    // a queue that never ends from hanging the test.
    for (int i = 0; i < 4 && flow.reloads == 0; ++i) ui->ShowNextPopup();
  }

  FakeFlow flow;
};

// `order` and `moneyAnimations` run in parallel, with one entry per popup.
struct QueueCase {
  const char* name;
  int gamesWon;
  int shootingMode;
  bool hasReward;
  float clothPercent;
  std::vector<Group> order;
  std::vector<bool> moneyAnimations;
};

// In mode 2 the second and third wins show the multi-shot panel, even though outfit progress is
// there too; from the fourth win the outfit panel takes its place. The weapon reward comes last.
// Only a popup that follows another is presented with the money animation: a weapon reward on its
// own, as in rifle mode, gets false.
TEST_F(PopupControllerTest, AWonTournamentQueuesItsPopupsInOrderThenGoesToTheMenu) {
  for (const QueueCase& c : {
           QueueCase{"early hybrid win",
                     2,
                     2,
                     true,
                     30.0f,
                     {Group::MultiShootUnlockPanel, Group::WeaponRewardPanel},
                     {false, true}},
           QueueCase{"last hybrid win of the multi-shot panel",
                     3,
                     2,
                     true,
                     30.0f,
                     {Group::MultiShootUnlockPanel, Group::WeaponRewardPanel},
                     {false, true}},
           QueueCase{"first hybrid win of outfit progress",
                     4,
                     2,
                     true,
                     30.0f,
                     {Group::ClothingRewardPanel, Group::WeaponRewardPanel},
                     {false, true}},
           QueueCase{"later win, outfit progress",
                     5,
                     2,
                     true,
                     30.0f,
                     {Group::ClothingRewardPanel, Group::WeaponRewardPanel},
                     {false, true}},
           QueueCase{"rifle mode, no outfit progress",
                     1,
                     0,
                     true,
                     0.0f,
                     {Group::WeaponRewardPanel},
                     {false}},
           QueueCase{"nothing to show", 5, 0, false, 0.0f, {}, {}},
       }) {
    // A fresh manager per case, as each round's scene brings its own.
    bp::Destroy(ui->Owner());
    // Lets the old manager go completely before the next one is built.
    Step();
    Build({Group::WeaponRewardPanel, Group::ClothingRewardPanel, Group::MultiShootUnlockPanel});
    // The wins and the mode are written after the build and still decide the queue, so it must be
    // filled at the first popup and not when the manager is made.
    Stats::SetGamesWon(c.gamesWon);
    GameDataX::Set(SettingsKeys::ShootingMode, c.shootingMode);
    // Assigning a fresh value clears the record but keeps the object in place, so `live` stays
    // valid. It also wipes anything counted during Build, so the single binding checked below must
    // come from showing popups.
    flow = FakeFlow{};
    flow.hasReward = c.hasReward;
    flow.clothPercent = c.clothPercent;
    ShowAll();
    EXPECT_EQ(flow.presented, c.order) << c.name;
    EXPECT_EQ(flow.moneyAnimations, c.moneyAnimations) << c.name;
    EXPECT_EQ(flow.reloads, 1) << c.name;
    // Holds for the empty queue as well: the reward is applied to find out whether there is one to
    // show, and further calls must not apply it again.
    EXPECT_EQ(flow.rewardsApplied, 1) << c.name << ": the reward is granted once";
    EXPECT_EQ(flow.bound, 1) << c.name;
  }
}

// The tournament's result is looked at before anything else. The fake still has a reward to give,
// but the queue stays uninitialized and the very first call reloads the menu.
TEST_F(PopupControllerTest, ALostTournamentQueuesNothing) {
  flow.won = false;
  ui->ShowNextPopup();
  EXPECT_FALSE(ui->popupController.IsInitialized());
  EXPECT_EQ(flow.rewardsApplied, 0);
  EXPECT_EQ(flow.reloads, 1) << "straight back to the menu";
}

// The queue's current popup and the group controller's active group are kept in separate places,
// so both are checked after the same call.
TEST_F(PopupControllerTest, EachPopupIsTheShownGroup) {
  Stats::SetGamesWon(2);
  GameDataX::Set(SettingsKeys::ShootingMode, 2);
  ui->ShowNextPopup();
  EXPECT_EQ(ui->uiGroupController.ActiveGroup(), Group::MultiShootUnlockPanel);
  EXPECT_EQ(ui->popupController.Current(), Group::MultiShootUnlockPanel);
  ui->ShowNextPopup();
  EXPECT_EQ(ui->uiGroupController.ActiveGroup(), Group::WeaponRewardPanel);
}

}  // namespace
