// The boosts held for the next round take effect in the role they were bought for: the shield
// on a run, the infinite ammunition at the gun; the other waits.

#include <gtest/gtest.h>

#include "characters/MainPlayer.h"
#include "mechanics/ShootingBehaviour.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using State = BasePlayer::State;

// What one role should show once the round has started, with both boosts held.
struct RoleCase {
  const char* name;
  State role;
  bool shieldUp;
  bool infiniteAmmo;
};

class PowerUpTest : public EngineFixture, public ::testing::WithParamInterface<RoleCase> {
 protected:
  // The store is a member, so it exists before this body runs and is still alive when the
  // destructor takes it out of GameDataX; the static pointer never outlasts it.
  PowerUpTest() { GameDataX::SetStore(&store); }
  ~PowerUpTest() override {
    // The held boosts are static and would otherwise carry over into the next case.
    MainPlayer::powerUps.clear();
    GameDataX::SetStore(nullptr);
  }

  MemorySettingsStore store;
};

TEST_P(PowerUpTest, TakeEffectInTheRoleTheyWereBoughtFor) {
  const RoleCase& c = GetParam();
  GameObject& root = Create("Main");
  auto& rifle = root.AddComponent<ShootingBehaviour>();
  rifle.SetEnabled(false);
  auto& player = root.AddComponent<MainPlayer>();
  GameObject& shield = scene->CreateObject("Shield", &root.GetTransform());
  // The shield starts hidden, so finding it active later can only be the work of the steps below.
  shield.SetActive(false);
  player.shield = &shield;
  Step();
  MainPlayer::AddPowerUp({State::Running, PowerUp::Effect::Shield});
  MainPlayer::AddPowerUp({State::Hitting, PowerUp::Effect::InfiniteAmmo});
  // Both boosts are already held when the role is set, and OnGameStart picks by that role: Running
  // raises the shield and leaves the ammunition finite, Hitting does the reverse.
  player.state = c.role;
  player.OnGameStart();
  EXPECT_EQ(shield.ActiveSelf(), c.shieldUp);
  EXPECT_EQ(rifle.infiniteAmmo, c.infiniteAmmo);
}

INSTANTIATE_TEST_SUITE_P(Roles, PowerUpTest,
                         ::testing::Values(RoleCase{"Running", State::Running, true, false},
                                           RoleCase{"Hitting", State::Hitting, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
