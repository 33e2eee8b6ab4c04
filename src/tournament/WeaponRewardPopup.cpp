/*
 * Fills the weapon cards at a level's end, shows them in one of three layouts and leads back to
 * the menu by reloading the scene. AddWeapon has to run before a Show method, because the layouts
 * only reveal cards that are already filled. The skip and confirm buttons both end in Leave, which
 * lets a single reload through.
 */
#include "tournament/WeaponRewardPopup.h"

#include "core/Provided.h"
#include "gameui/UIGroupController.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/Weapon.h"
#include "tournament/GameManager.h"
#include "tournament/WeaponShowcase.h"

void WeaponRewardPopupContoller::OnCreate() {
  ComponentSingleton::OnCreate();
  // Registers this panel as the WeaponRewardSink, so callers can hand over weapons through the
  // interface without naming the panel.
  Core::Provided<WeaponRewardSink>::BySingleton<WeaponRewardPopupContoller>();
}

void WeaponRewardPopupContoller::AddWeapon(const Weapon& weapon) {
  // Recorded before the card checks, so ShowSingleWithX3 has the last weapon even when no card
  // took it.
  latestWeapon = &weapon;
  auto* first = single.Get();
  auto* left = multi1.Get();
  auto* right = multi2.Get();
  if (!first || !left || !right) return;
  // The first weapon fills both the single card and the left one, as the layout is chosen
  // separately.
  if (!first->isSet) {
    first->Set(weapon);
    left->Set(weapon);
    return;
  }
  if (right->isSet) return;
  if (!GameDataX::WeaponProgress::PlaceNextHigherToRewarded()) {
    right->Set(weapon);
    return;
  }
  // The weapon just won by an advertisement leaves the higher one in front.
  if (left->weapon && weapon.Index() <= left->weapon->Index()) return;
  // The left card's weapon moves right before it is overwritten: with weapon 3 on the left and 4
  // arriving, the right card gets 3 and the left gets 4.
  right->Set(*left->weapon);
  left->Set(weapon);
}

void WeaponRewardPopupContoller::ShowGroup(const bp::Ref<bp::ui::CanvasGroup>& group,
                                           Layout layout) {
  // Set even when the group is absent, so ShownLayout tells what was asked for.
  layout_ = layout;
  auto* live = group.Get();
  if (!live) return;
  live->Owner().SetActive(true);
  FadeCanvasGroup(*live, true, kFadeSeconds);
}

void WeaponRewardPopupContoller::ShowSingle() {
  ShowGroup(singleGroup, Layout::Single);
}

void WeaponRewardPopupContoller::ShowMultiple() {
  ShowGroup(multiGroup, Layout::Multiple);
}

void WeaponRewardPopupContoller::ShowSingleWithX3() {
  if (auto* right = multi2.Get(); right && latestWeapon) right->Set(*latestWeapon);
  ShowGroup(multiGroup, Layout::SingleWithX3);
  if (auto* left = multi1.Get()) bp::Destroy(left->Owner());
  // With multi1 empty, OnAfter3XWatched passes over the destroyed card and AddWeapon no longer
  // fills any.
  multi1.Reset();
  if (auto* slot = x3Slot.Get()) slot->SetActive(true);
}

void WeaponRewardPopupContoller::ShowSkipButtonAfter(float seconds) {
  if (auto* button = skipButton.Get()) button->SetActive(false);
  Invoke([this] { ActivateSkipButton(); }, seconds);
}

void WeaponRewardPopupContoller::ActivateSkipButton() {
  if (auto* label = skipLabel.Get()) label->SetText("<b>NEXT LEVEL</b>");
  if (auto* button = skipButton.Get()) button->SetActive(true);
}

void WeaponRewardPopupContoller::OnAfter3XWatched() {
  for (const auto* card : {&multi1, &multi2}) {
    if (auto* live = card->Get()) live->UnshowNotEnoughFunds();
  }
  if (playMoneyAnimation) playMoneyAnimation();
}

void WeaponRewardPopupContoller::OnClickSkipButton() {
  Leave(0.0f);
}

void WeaponRewardPopupContoller::OnClickGotIt() {
  Leave(kGotItDelay);
}

void WeaponRewardPopupContoller::Leave(float delay) {
  // The first tap decides: a later skip or confirm does not reload a second time.
  if (leaving_) return;
  // Nothing here resets this flag. A confirm followed by a skip 0.5 s later still reloads at the
  // confirm's 1 s.
  leaving_ = true;
  const auto reload = [] {
    if (auto* game = MainGame::Management::GameManager::Instance()) game->ReloadScene(0.0f, true);
  };
  if (delay > 0.0f) {
    Invoke(reload, delay);
  } else {
    reload();
  }
}
