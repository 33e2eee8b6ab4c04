#pragma once
// The offers after the main player's death in a running round, a second after it: a revive
// for a rewarded advertisement, or, once he was revived in this tournament, a level skip.
// A decline, or an advertisement that does not pay, is the round's final failure; an
// answer once the round is finally lost changes nothing. Owned by the round's tournament
// controller, whose routines it runs on.

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class DependencyHolder;
class RewardedOffer;
class RoundCycle;
class UIManager;
namespace bp {
class Component;
}

class ContinueOffers {
 public:
  // `offer` is the round's one rewarded offer, shared with the ammunition offer; `host` owns
  // the cycle and this.
  ContinueOffers(RoundCycle& cycle, RewardedOffer& offer, bp::Component& host)
      : cycle_(cycle), offer_(offer), host_(host) {}

  void Connect(const DependencyHolder& holder);

  // The revive's panel, or the level skip's once revived, after kContinueOfferDelay.
  void Open();
  void OnClickedContinue();
  void OnClickSkipLevel();

  // Real seconds from the main player's death to the offer, and from a panel to its
  // give-up button.
  static constexpr float kContinueOfferDelay = 1.0f;
  static constexpr float kGiveUpButtonDelay = 2.0f;

 private:
  bp::Routine ShowThePanel();
  // The revive or the level skip: `onPaid` once its advertisement has paid and closed.
  void OfferAfterDeath(const char* placement, const char* logPrefix, void (RoundCycle::*onPaid)());
  void OnOfferEnd(bool paid);

  RoundCycle& cycle_;
  RewardedOffer& offer_;
  bp::Component& host_;
  bp::Ref<UIManager> ui_;
  void (RoundCycle::*onPaid_)() = nullptr;
};
