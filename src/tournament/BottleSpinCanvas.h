#pragma once
// The pre-round offers on the bottle-spin screen: try a stronger weapon for the round,
// infinite ammunition, or a shield, each for a rewarded advertisement. Offered from the
// second round of a tournament once two rounds were ever played, on rifle levels only; a
// boost already held shows as taken. One advertisement at a time: while one is open the
// other buttons do nothing and the bottle does not spin.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "tournament/RewardedOffer.h"

class PreRoundRVButton;
class Weapon;
namespace bp {
class GameObject;
}  // namespace bp
namespace bp::ui {
class Text;
}  // namespace bp::ui

class BottleSpinCanvas final : public bp::Component {
 public:
  // The weapon offered for a trial this round, or null.
  static inline const ::Weapon* Weapon = nullptr;

  // Rounds that must have been played, ever, before the offers appear.
  static constexpr int kRoundsBeforeOffers = 2;
  // Real seconds the touch-to-spin hint stays away when the offers show.
  static constexpr float kHintDelay = 2.0f;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnClickWeaponButton();
  void OnClickInfAmmoButton();
  void OnClickShieldButton();

  // An advertisement of the live canvas is open.
  static bool IsOfferOpen();
  // The pre-round offers show this round: a running tournament's rifle level, once enough
  // rounds were ever played.
  static bool OffersThisRound();

  // Set with the scene; each may be absent.
  bp::Ref<PreRoundRVButton> weaponButton;
  bp::Ref<PreRoundRVButton> bulletButton;
  bp::Ref<PreRoundRVButton> shieldButton;
  bp::Ref<bp::ui::Text> weaponIcon;
  // The trial weapon's picture is drawn into weaponPicture by drawPicture.
  bp::Ref<bp::GameObject> weaponPicture;
  std::function<void(bp::GameObject& frame, const ::Weapon& weapon)> drawPicture;
  bp::Ref<bp::GameObject> touchToSpinText;

 private:
  void MarkHeldBoosts();
  bp::Routine ShowHintLater();
  bp::Routine ShowWeaponNextFrame();
  // Shows the offer of `placement`; `reward` runs on this canvas when it pays.
  void Offer(const char* placement, void (BottleSpinCanvas::*reward)());
  void GiveTrialWeapon();
  void GiveInfiniteAmmo();
  void GiveShield();

  RewardedOffer offer;
  static inline bp::Ref<BottleSpinCanvas> live;
};
