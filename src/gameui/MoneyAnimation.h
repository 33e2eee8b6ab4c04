#pragma once
// Pays money with coins that fly into a money counter. The coins appear one after another
// around `origin`, grow from nothing and fly to `target`; each puts its share into the
// balance as it lands, so the counter rises coin by coin. It all runs on real time, the
// same in slow motion as in play.
//
// A payout is never lost. It is saved as in flight before its first coin leaves
// (progress/MoneyInFlight.h), and whatever has not landed when the animation goes
// (disabled, destroyed with its scene when the scene reloads or the game quits) lands at
// once. The shares add up to the whole amount: the first coins carry what an even split
// leaves over.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/math/Math.h"

namespace bp::ui {
class RectTransform;
}

class MoneyAnimation final : public bp::Component {
 public:
  void OnDisable() override;
  void OnDestroy() override;

  // Pays `amount` after `wait` real seconds. Payouts may overlap (the triple on top of the
  // single); each flies coins of its own.
  void Play(int amount, float wait);

  // `amount` split over at most `coins` coins, as evenly as whole numbers allow, the larger
  // shares first and none of them 0; one share when there are no coins to carry it.
  static std::vector<int> Shares(int amount, int coins);

  // Money of this animation's payouts that has not landed yet.
  int Remaining() const { return remaining_; }
  int CoinsInFlight() const { return static_cast<int>(flying_.size()); }

  // Set with the scene. Coins are made under the parent of `origin`, which must be a UI
  // element; `moneyTemplate` dresses one coin of `coinSize` (reference units).
  bp::Ref<bp::ui::RectTransform> origin;
  bp::Ref<bp::ui::RectTransform> target;
  float moneyCreationRadius = 120.0f;
  bp::Template moneyTemplate;
  bp::Vec2 coinSize{96.0f, 96.0f};
  int moneyCount = 10;
  bp::Vec2 newMoneyWaitTimeRange{0.1f, 0.2f};
  float moneyMoveDuration = 0.5f;
  float moneyScaleUpDuration = 0.3f;

  // Raised with its share as each coin lands, after the balance has taken it.
  bp::Event<int> coinLanded;

 private:
  struct Coin {
    std::uint64_t id = 0;
    int share = 0;
    bp::Ref<bp::GameObject> object;
  };

  bp::Routine Pay(std::vector<int> shares, float wait);
  // False when there is nowhere to make the coin.
  bool LaunchCoin(int share);
  void FlyToTarget(std::uint64_t id);
  void Land(std::uint64_t id);
  // Everything not yet landed goes into the balance now; the coins go.
  void LandAll();

  std::vector<Coin> flying_;
  std::uint64_t lastCoinId_ = 0;
  int remaining_ = 0;
};
