#pragma once
// The main player's ammunition running out with the round open: infinite ammunition is
// offered for a rewarded advertisement, once per round (once declined, never again in the
// tournament when the remote mode says so), with the runners held still while the popup
// counts down. A decline, or an advertisement that does not pay, ends the round as a
// run-out. Owned by the round's tournament controller, whose routines it runs on.

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subscription.h"

class DependencyHolder;
class MainPlayer;
class PlayerHolder;
class RewardedOffer;
class RoundAnalytics;
class RoundCycle;
class UIManager;
namespace MainGame::Management {
class GameManager;
}
namespace bp {
class Component;
}

class AmmoOffer {
 public:
  // `offer` is the round's one rewarded offer, shared with the continue offers; `host` owns
  // the cycle and this.
  AmmoOffer(RoundCycle& cycle, const RoundAnalytics& analytics, RewardedOffer& offer,
            bp::Component& host)
      : cycle_(cycle), analytics_(analytics), offer_(offer), host_(host) {}

  // Takes the round's services and listens for the main player's last bullet.
  void Connect(const DependencyHolder& holder);
  void Disconnect();

  void ShowAmmoRanOut();
  // Ends the round as a run-out after `delay`: won with a kill, lost without.
  void OnAmmoRanOut(float delay);
  void OnContinueWithInfiniteAmmo();
  void OnSkipInfiniteAmmoEndgame();

  // Real seconds before the view goes first-person once infinite ammunition is granted.
  static constexpr float kInfiniteAmmoViewDelay = 0.5f;
  // The runners' animation slows by this much while the offer is up.
  static constexpr float kFrozenAnimationDivisor = 10.0f;

 private:
  bp::Routine AmmoRanOutRoutine();
  bp::Routine HideTheShooterForFirstPerson();
  void FreezeAIRunners();
  void ReleaseAIRunners();
  void GrantInfiniteAmmo();
  void OnOfferEnd(bool paid);

  RoundCycle& cycle_;
  const RoundAnalytics& analytics_;
  RewardedOffer& offer_;
  bp::Component& host_;
  bp::Ref<MainGame::Management::GameManager> gameManager_;
  bp::Ref<MainPlayer> mainPlayer_;
  bp::Ref<PlayerHolder> playerHolder_;
  bp::Ref<UIManager> ui_;
  bp::rx::Subscription lastBulletLanded_;
  bp::RoutineHandle ammoRanOut_;
  // The runners were held still for the offer.
  bool runnersFrozen_ = false;
};
