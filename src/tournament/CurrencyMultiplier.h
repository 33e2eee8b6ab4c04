#pragma once
// The triple-money offer of the level end: for a rewarded advertisement (placement
// "3XMultiplier") it pays three times the level's money bonus with the coin animation, on
// top of the single bonus the level end pays anyway. It reads "+" and the bonus, and pays
// once per level end: once paid it shows as taken and takes no more taps.
//
// The coins fly once the advertisement has closed. Then `after3XWatched` tells the screen
// that holds the offer (the weapon reward panel clears its not-enough-funds marks); the
// payout itself is the offer's, so a listener must not pay again.

#include "gameui/MoneyDisplay.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "tournament/RewardedOffer.h"

namespace bp {
class GameObject;
}  // namespace bp
namespace bp::ui {
class Button;
class Text;
}  // namespace bp::ui

class CurrencyMultiplier final : public BonusMoneyDisplay {
 public:
  static constexpr const char* kPlacement = "3XMultiplier";

  void OnEnable() override;

  void UpdateBonus() override;
  // The offer's button.
  void GetX3();

  bool IsTaken() const { return taken_; }
  bool IsOfferOpen() const { return offer.IsOpen(); }

  // Set with the scene; each may be absent.
  bp::Ref<bp::ui::Text> bonusTxt;
  bp::Ref<bp::ui::Button> button;
  bp::Ref<bp::GameObject> takenMark;

  bp::Event<> after3XWatched;

 private:
  void OnAfter3XWatched();

  RewardedOffer offer;
  bool taken_ = false;
};
