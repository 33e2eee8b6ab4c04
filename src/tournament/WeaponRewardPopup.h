#pragma once
// The level end's weapon reward panel: the next locked weapons of the catalogue, to buy or
// to win by an advertisement. Three layouts: one card (the first wins), two cards side by
// side, or one card beside the triple-money offer when a single weapon is left. The offer
// itself belongs to the money screens; this panel only shows the slot it stands in.
//
// The skip button shows 2 s after the panel opens and goes to the menu at once; the
// confirm button of an owned card goes there after 1 s.

#include <functional>

#include "core/ComponentSingleton.h"
#include "platform/engine/Object.h"
#include "progress/WeaponRewardSink.h"

class WeaponShowcase;
namespace bp {
class GameObject;
}  // namespace bp
namespace bp::ui {
class CanvasGroup;
class Text;
}  // namespace bp::ui

class WeaponRewardPopupContoller final
    : public Core::Utils::tamsel::ComponentSingleton<WeaponRewardPopupContoller>,
      public WeaponRewardSink {
 public:
  enum class Layout { None, Single, Multiple, SingleWithX3 };

  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kSkipDelay = 2.0f;
  static constexpr float kGotItDelay = 1.0f;

  void OnCreate() override;

  // Fills the cards in the order of a level end (see the .cpp).
  void AddWeapon(const Weapon& weapon) override;
  void ShowSingle();
  void ShowMultiple();
  // The last weapon in `multi2`; `multi1` goes, and the triple-money slot takes its place.
  void ShowSingleWithX3();
  void ShowSkipButtonAfter(float seconds);
  void ActivateSkipButton();
  // The triple money was paid: the player may afford a card now.
  void OnAfter3XWatched();
  void OnClickSkipButton();
  void OnClickGotIt();

  Layout ShownLayout() const { return layout_; }

  // Set with the scene.
  bp::Ref<WeaponShowcase> single;
  bp::Ref<WeaponShowcase> multi1;
  bp::Ref<WeaponShowcase> multi2;
  bp::Ref<bp::ui::CanvasGroup> singleGroup;
  bp::Ref<bp::ui::CanvasGroup> multiGroup;
  bp::Ref<bp::GameObject> skipButton;
  bp::Ref<bp::ui::Text> skipLabel;
  // Where the triple-money offer stands in the one-card layout: built hidden, shown by that
  // layout.
  bp::Ref<bp::GameObject> x3Slot;
  // The coins of the tripled money, once OnAfter3XWatched; none set: nothing plays.
  std::function<void()> playMoneyAnimation;

  const Weapon* latestWeapon = nullptr;

 private:
  void ShowGroup(const bp::Ref<bp::ui::CanvasGroup>& group, Layout layout);
  // To the menu after `delay` game seconds (at once for 0).
  void Leave(float delay);

  Layout layout_ = Layout::None;
  bool leaving_ = false;
};
