#pragma once
// The weapon shop of the menu: one slot per catalogue weapon, in order. Each slot's first
// three children are its selection frame, its weapon picture and its lock mark; an owned
// weapon's slot equips it when tapped, a locked one does nothing. The back key closes the
// shop. Open it with Show (from the menu, whose screen it replaces until Hide brings the
// menu back); one shop lives at a time. Its object is inactive while it is closed.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class Weapon;
namespace bp::ui {
class CanvasGroup;
class Text;
}  // namespace bp::ui

class WeaponCanvas final : public bp::Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  static WeaponCanvas* Instance() { return instance_.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;

  void Show();
  void Hide();
  bool IsShown() const { return shown_; }
  // Marks slot `index` as the selected one.
  void SetSelectedItem(int index);
  // What a tap on slot `index` does (WeaponShopItem).
  void OnItemPressed(int index);

  // Set with the scene: the slots in catalogue order, the screen's group, the slots' names.
  std::vector<bp::Ref<bp::GameObject>> weapons;
  bp::Ref<bp::ui::CanvasGroup> group;
  std::vector<bp::Ref<bp::ui::Text>> names;

  std::vector<bool> unlockedWeapons;
  int selectedWeapon = 0;
  std::vector<const Weapon*> WeaponSO;

 private:
  void ReadUnlocks();

  bool shown_ = false;
  bp::RoutineHandle closing_;
  static inline bp::Ref<WeaponCanvas> instance_;
};

// The button of one shop slot: its place among its siblings is its catalogue index.
class WeaponShopItem final : public bp::Component {
 public:
  void OnCreate() override;
  void OnClick();
};
