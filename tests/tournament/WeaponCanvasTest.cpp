/*
 * Builds a five-slot weapon shop on the reward fixture's catalogue and checks what showing,
 * tapping and hiding do to it. The constructor unlocks weapons 0 to 2, equips weapon 1 and shows
 * the shop, so the tests start from slots already drawn. They read results back from the active
 * flags of the slots' children and from GameDataX.
 */
#include <gtest/gtest.h>

#include "WeaponRewardFixture.h"
#include "platform/ui/Button.h"
#include "tournament/WeaponCanvas.h"

namespace bp::test {
namespace {

class WeaponCanvasTest : public WeaponRewardFixture {
 protected:
  WeaponCanvasTest() {
    UnlockUpTo(2);
    GameDataX::PlayerData::SetCurrentWeapon(At(1));
    GameObject& screen = Create("Shop");
    GameObject& grid = scene->CreateObject("Slots", &screen.GetTransform());
    for (int i = 0; i < kWeapons; ++i) {
      GameObject& slot = scene->CreateObject("Slot", &grid.GetTransform());
      slot.AddComponent<ui::Button>();
      slot.AddComponent<WeaponShopItem>();
      // PartShown finds these by position, so the order matters: 0 is the frame, 1 the picture, 2
      // the lock.
      for (const char* part : {"Frame", "Picture", "Lock"})
        scene->CreateObject(part, &slot.GetTransform());
      slots.push_back(&slot);
    }
    shop = &screen.AddComponent<WeaponCanvas>();
    for (GameObject* slot : slots) shop->weapons.push_back(slot);
    // Raised before Show, so that the first test can see that showing the shop clears it.
    GameDataX::WeaponProgress::SetNewUnlockWaiting(true);
    shop->Show();
  }
  bool PartShown(int slot, int part) const {
    return slots[static_cast<std::size_t>(slot)]
        ->GetTransform()
        .Children()[static_cast<std::size_t>(part)]
        ->Object()
        .ActiveSelf();
  }
  void Tap(int slot) {
    slots[static_cast<std::size_t>(slot)]->GetComponent<ui::Button>()->onClick.Invoke();
  }

  std::vector<GameObject*> slots;
  WeaponCanvas* shop = nullptr;
};

TEST_F(WeaponCanvasTest, ShowingFramesTheEquippedWeaponAndLocksTheRest) {
  for (int i = 0; i < kWeapons; ++i) {
    EXPECT_EQ(PartShown(i, 0), i == 1) << "frame of " << i;
    EXPECT_EQ(PartShown(i, 1), i <= 2) << "picture of " << i;
    EXPECT_EQ(PartShown(i, 2), i > 2) << "lock of " << i;
  }
  EXPECT_FALSE(GameDataX::WeaponProgress::NewUnlockWaiting());
}

TEST_F(WeaponCanvasTest, AnOwnedSlotEquipsAndALockedOneDoesNothing) {
  // Weapon 3 is locked, so both the equipped weapon and the frame must stay at 1.
  Tap(3);
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon(), &At(1));
  EXPECT_TRUE(PartShown(1, 0));
  EXPECT_FALSE(PartShown(3, 0));
  Tap(2);
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon(), &At(2));
  EXPECT_EQ(shop->selectedWeapon, 2);
  EXPECT_TRUE(PartShown(2, 0));
  EXPECT_FALSE(PartShown(1, 0));
}

TEST_F(WeaponCanvasTest, HidingClosesItAndASecondShopGoes) {
  EXPECT_TRUE(shop->IsShown());
  shop->Hide();
  EXPECT_FALSE(shop->IsShown());
  GameObject& second = Create("SecondShop");
  second.AddComponent<WeaponCanvas>();
  Step();
  // The first canvas must remain the instance, even though it is hidden by now.
  EXPECT_EQ(WeaponCanvas::Instance(), shop);
}

}  // namespace
}  // namespace bp::test
