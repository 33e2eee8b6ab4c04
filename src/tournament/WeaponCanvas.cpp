/*
 * Keeps a shop screen of weapon slots in step with the player's progress and lets a tap equip an
 * unlocked weapon. OnCreate claims the single instance and collects the catalogue, Show paints the
 * slots and fades the screen in, and Hide fades it out before switching the object off. A tap runs
 * from WeaponShopItem through OnItemPressed to SetSelectedItem. One number serves as slot
 * position, catalogue position and Weapon::Index(), so the three orders have to agree.
 */
#include "tournament/WeaponCanvas.h"

#include <algorithm>

#include "gameui/UIGroupController.h"
#include "gameui/UIManager.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/SettingsKeys.h"
#include "progress/Weapon.h"
#include "progress/WeaponContainer.h"
#include "services/CrossPromoController.h"

namespace {

enum SlotPart { kFrame = 0, kPicture = 1, kLock = 2, kSlotParts = 3 };

// A slot with fewer than three children is left as it is, since the parts are found by child
// position alone.
void ShowPart(bp::GameObject& slot, SlotPart part, bool shown) {
  const auto& parts = slot.GetTransform().Children();
  if (static_cast<int>(parts.size()) < kSlotParts) return;
  parts[static_cast<std::size_t>(part)]->Object().SetActive(shown);
}

}  // namespace

void WeaponCanvas::OnCreate() {
  if (instance_) {
    bp::Destroy(Owner());
    return;
  }
  instance_ = this;
  if (const auto* current = GameDataX::PlayerData::CurrentWeapon())
    selectedWeapon = current->Index();
  ReadUnlocks();
  if (const auto* catalogue = WeaponContainer::Instance()) {
    // These are plain pointers; the catalogue keeps ownership, so its weapons have to outlive
    // their use here.
    for (const auto& weapon : catalogue->Weapons()) WeaponSO.push_back(weapon.get());
  }
}

void WeaponCanvas::OnStart() {
  // Closed, the shop leaves the frame altogether: its slots cost nothing unseen.
  if (!shown_) Owner().SetActive(false);
}

void WeaponCanvas::OnDestroy() {
  // A duplicate destroyed by OnCreate also ends up here and must not clear the reference to the
  // live shop.
  if (instance_.Get() == this) instance_.Reset();
}

void WeaponCanvas::OnFrame() {
  if (shown_ && bp::Input::BackPressed()) Hide();
}

void WeaponCanvas::ReadUnlocks() {
  unlockedWeapons = GameDataX::Get(SettingsKeys::UnlockedWeapons);
}

void WeaponCanvas::Show() {
  ReadUnlocks();
  // Slots and weapons are paired up to the shorter list: with 6 slots and 4 weapons, slots 4 and 5
  // are not touched.
  const std::size_t count = std::min(weapons.size(), WeaponSO.size());
  for (std::size_t i = 0; i < count; ++i) {
    auto* slot = weapons[i].Get();
    if (!slot) continue;
    const bool unlocked = GameDataX::WeaponProgress::IsWeaponUnlocked(static_cast<int>(i));
    ShowPart(*slot, kFrame, static_cast<int>(i) == selectedWeapon);
    ShowPart(*slot, kPicture, unlocked);
    ShowPart(*slot, kLock, !unlocked);
    if (i < names.size()) {
      if (auto* name = names[i].Get()) name->SetText(WeaponSO[i]->Name());
    }
  }
  GameDataX::WeaponProgress::SetNewUnlockWaiting(false);
  shown_ = true;
  // Cancels the switch-off a recent Hide has pending; without this, a shop reopened within the
  // 0.25 s fade would vanish again.
  closing_.Stop();
  Owner().SetActive(true);
  // The shop stands in for the menu's screen while it is open.
  if (auto* ui = UIManager::Instance()) ui->ActivateGroup(UIGroupController::Group::None);
  SetCrossPromotionShown(false);
  if (auto* live = group.Get()) FadeCanvasGroup(*live, true, kFadeSeconds);
}

void WeaponCanvas::Hide() {
  if (!shown_) return;
  shown_ = false;
  if (auto* live = group.Get()) FadeCanvasGroup(*live, false, kFadeSeconds);
  // The object stays active for the length of the fade, or the fade would not be seen.
  closing_ = Invoke([this] { Owner().SetActive(false); }, kFadeSeconds, true);
  if (auto* ui = UIManager::Instance()) ui->ActivateGroup(UIGroupController::Group::HomeScreen);
  SetCrossPromotionShown(true);
}

void WeaponCanvas::SetSelectedItem(int index) {
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (auto* slot = weapons[i].Get()) ShowPart(*slot, kFrame, static_cast<int>(i) == index);
  }
  selectedWeapon = index;
  ReadUnlocks();
}

void WeaponCanvas::OnItemPressed(int index) {
  bp::Log::Info("ITEMPRESSED:{}", index);
  // The range is checked first because index comes from a sibling position and is later used to
  // subscript WeaponSO.
  const bool known = index >= 0 && index < static_cast<int>(WeaponSO.size());
  if (!known || !GameDataX::WeaponProgress::IsWeaponUnlocked(index)) return;
  bp::Log::Info("ITEMSELECTED:{}", index);
  GameDataX::PlayerData::SetCurrentWeapon(*WeaponSO[static_cast<std::size_t>(index)]);
  SetSelectedItem(index);
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) spawner->RefreshWeaponModel();
}

void WeaponShopItem::OnCreate() {
  if (auto* button = Owner().GetComponent<bp::ui::Button>()) {
    button->onClick.AddListener([self = bp::Ref<WeaponShopItem>(this)] {
      if (auto* live = self.Get()) live->OnClick();
    });
  }
}

void WeaponShopItem::OnClick() {
  // The third sibling has index 2 and so stands for WeaponSO[2]; an extra object placed among the
  // slots would shift those after it.
  if (auto* shop = WeaponCanvas::Instance()) shop->OnItemPressed(GetTransform().SiblingIndex());
}
