#pragma once
// One card of the level end's weapon reward: the weapon's picture, name and price, a button
// that pays the price and one that plays a rewarded advertisement ("GetRewardedWeapon").
// A card goes unset -> set -> owned; once owned, both buttons give way to the equipped mark
// and the confirm button, and nothing can be paid twice.

#include <functional>

#include "platform/engine/Component.h"
#include "tournament/RewardedOffer.h"

class Weapon;
namespace bp {
class GameObject;
}  // namespace bp
namespace bp::ui {
class Text;
}  // namespace bp::ui

class WeaponShowcase final : public bp::Component {
 public:
  static constexpr const char* kPlacement = "GetRewardedWeapon";

  // Set with the scene; any may be absent.
  bp::Ref<bp::GameObject> iconSection;
  bp::Ref<bp::ui::Text> weaponName;
  // Shown once the weapon is owned.
  bp::Ref<bp::GameObject> equippedBG;
  bp::Ref<bp::GameObject> tick;
  bp::Ref<bp::GameObject> equippedBtn;
  // Swapped when the player cannot pay.
  bp::Ref<bp::GameObject> notEnoughtFunds;
  bp::Ref<bp::GameObject> bucksIcon;
  bp::Ref<bp::GameObject> getWithMoney;
  bp::Ref<bp::GameObject> getWithRewarded;
  // The price, inside getWithMoney.
  bp::Ref<bp::ui::Text> priceText;
  // The card's first text: "BOUGHT" once both cards of a popup are owned.
  bp::Ref<bp::ui::Text> headline;
  // The other card of a two-card popup.
  bp::Ref<WeaponShowcase> other;
  // Draws a weapon's picture into the icon section; set with the scene.
  std::function<void(bp::GameObject& section, const Weapon& weapon)> drawPicture;

  bool isSet = false;
  const Weapon* weapon = nullptr;

  void Set(const Weapon& shown);
  // In order: not enough money shows the mark and spends nothing; otherwise pays, equips,
  // unlocks, reports and marks the card owned.
  void OnClickGetWithMoney();
  void OnClickGetRewarded();
  void ShowNotEnoughFunds();
  void UnshowNotEnoughFunds();
  bool IsOwned() const;
  bool IsOfferOpen() const { return offer.IsOpen(); }

 private:
  void ShowOwned();
  // Equips and unlocks the card's weapon; the next spin stops at the player.
  void Take(bool placeNextHigherToRewarded);

  RewardedOffer offer;
};
