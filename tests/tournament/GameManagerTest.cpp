/*
 * Checks two things the game manager does: easing the global time scale down and back for slow
 * motion, and storing the starting weapon unlocks when it is created.
 */
#include "tournament/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "RoundFixture.h"
#include "platform/engine/Time.h"

namespace {

using MainGame::Management::GameManager;

class GameManagerTest : public bp::test::RoundFixture {
 protected:
  // The time scale is global, so one left lowered by a test would slow the tests after it.
  ~GameManagerTest() override { bp::Time::SetScale(1.0f); }

  GameManager& Manager() {
    Holder<>();
    GameManager* manager = nullptr;
    Build([&] { manager = &Create("Game").AddComponent<GameManager>(); });
    return *manager;
  }
};

TEST_F(GameManagerTest, SlowMotionEasesDownAndBackToNormalInRealTime) {
  GameManager& game = Manager();
  game.TriggerSlowMotionForSeconds(2.0f);
  Step(30);
  EXPECT_LT(bp::Time::Scale(), 0.5f);
  Step(60);
  EXPECT_NEAR(bp::Time::Scale(), 1.0f, 0.01f);
  // A new call restarts it from where the scale stands.
  game.TriggerSlowMotionForSeconds(1.0f);
  Step(15);
  EXPECT_LT(bp::Time::Scale(), 1.0f);
}

TEST_F(GameManagerTest, TheFirstCreationStoresTheWeaponUnlocks) {
  Manager();
  const std::vector<bool> unlocks = GameDataX::Get(SettingsKeys::UnlockedWeapons);
  // The size is asserted before the first element is read, because indexing an empty vector is
  // undefined.
  ASSERT_EQ(unlocks.size(), 22u);
  EXPECT_TRUE(unlocks[0]);
  EXPECT_EQ(std::count(unlocks.begin(), unlocks.end(), true), 1);
}

}  // namespace
