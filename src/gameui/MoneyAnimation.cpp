/*
 * Splits a payout into shares and gives each to MoneyInFlight as its coin lands. Play records the
 * whole amount, then the Pay routine launches the coins one by one; each scales up, moves to the
 * target and ends in Land, with tween callbacks leading from step to step. remaining_ holds what
 * is recorded but not landed, including shares whose coins do not exist yet, and LandAll settles
 * it when the component is disabled or destroyed.
 */
#include "gameui/MoneyAnimation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gameui/UiPlacement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "progress/MoneyInFlight.h"

using bp::ui::RectTransform;
using ui_placement::CentreIn;
using ui_placement::ParentRect;

std::vector<int> MoneyAnimation::Shares(int amount, int coins) {
  if (amount <= 0) return {};
  // The amount caps the count so that no share is 0, and the early return above keeps clamp's
  // bounds in order. 25 over 10 coins gives five shares of 3 and five of 2; 3 over 10 gives three
  // of 1.
  const int count = std::clamp(coins, 1, amount);
  std::vector<int> shares(static_cast<std::size_t>(count), amount / count);
  for (int i = 0; i < amount % count; ++i) shares[static_cast<std::size_t>(i)] += 1;
  return shares;
}

void MoneyAnimation::Play(int amount, float wait) {
  if (amount <= 0) return;
  MoneyInFlight::Launch(amount);
  // The sum is taken in 64 bits and capped, so overlapping payouts cannot overflow remaining_.
  remaining_ = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{remaining_} + amount, std::numeric_limits<int>::max()));
  StartRoutine(Pay(Shares(amount, moneyCount), wait));
}

bp::Routine MoneyAnimation::Pay(std::vector<int> shares, float wait) {
  co_await bp::WaitRealSeconds(wait);
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (!LaunchCoin(shares[i])) {
      // Nowhere to fly: the money goes in all the same.
      MoneyInFlight::Land(shares[i]);
      remaining_ -= shares[i];
      continue;
    }
    if (i + 1 < shares.size()) {
      co_await bp::WaitRealSeconds(
          bp::Random::Cosmetic().Range(newMoneyWaitTimeRange.x, newMoneyWaitTimeRange.y));
    }
  }
}

bool MoneyAnimation::LaunchCoin(int share) {
  const RectTransform* from = origin.Get();
  RectTransform* layer = from ? ParentRect(*from) : nullptr;
  if (!layer || !target || !moneyTemplate) {
    bp::Log::Warning("[MoneyAnimation] no origin, parent, target or coin: {} paid at once", share);
    return false;
  }
  bp::GameObject& coin = bp::Instantiate(moneyTemplate, bp::Vec3(0.0f), bp::IdentityRotation(),
                                         &layer->Owner().GetTransform());
  coin.SetName("Coin");
  auto* place = coin.GetComponent<RectTransform>();
  if (!place) place = &coin.AddComponent<RectTransform>();
  const bp::Vec2 offset = bp::Random::Cosmetic().InsideUnitCircle() * moneyCreationRadius;
  ui_placement::PlaceAt(*place, *layer, CentreIn(*from, *layer) + offset, coinSize);
  coin.GetTransform().SetLocalScale(bp::Vec3(0.0f));

  // The callbacks carry an id, not a pointer into flying_, because the vector moves its elements
  // as coins are added and erased.
  const std::uint64_t id = ++lastCoinId_;
  flying_.push_back({id, share, &coin});
  bp::Ref<MoneyAnimation> self = this;
  bp::tween::ScaleTo(bp::tween::Tweens(), &coin, 1.0f, moneyScaleUpDuration)
      .SetEase(bp::tween::Ease::OutBack)
      .SetUnscaledTime()
      .OnComplete([self, id] {
        if (auto* live = self.Get()) live->FlyToTarget(id);
      });
  return true;
}

void MoneyAnimation::FlyToTarget(std::uint64_t id) {
  const auto coin = std::ranges::find(flying_, id, &Coin::id);
  if (coin == flying_.end()) return;
  auto* place = coin->object ? coin->object->GetComponent<RectTransform>() : nullptr;
  const RectTransform* to = target.Get();
  const RectTransform* layer = place ? ParentRect(*place) : nullptr;
  // With the target or the coin's layer gone there is no flight, but the share is still paid.
  if (!to || !layer) {
    Land(id);
    return;
  }
  bp::Ref<MoneyAnimation> self = this;
  bp::ui::AnchorPosTo(bp::tween::Tweens(), place, CentreIn(*to, *layer), moneyMoveDuration)
      .SetEase(bp::tween::Ease::InExpo)
      .SetUnscaledTime()
      .OnComplete([self, id] {
        if (auto* live = self.Get()) live->Land(id);
      });
}

void MoneyAnimation::Land(std::uint64_t id) {
  const auto coin = std::ranges::find(flying_, id, &Coin::id);
  if (coin == flying_.end()) return;
  // The share is copied out first because the erase invalidates the iterator. The coin is off the
  // list and the totals are settled before listeners hear of it.
  const int share = coin->share;
  if (auto* object = coin->object.Get()) bp::Destroy(*object);
  flying_.erase(coin);
  MoneyInFlight::Land(share);
  remaining_ -= share;
  coinLanded.Invoke(share);
}

void MoneyAnimation::LandAll() {
  // Pay is stopped first so that it launches nothing more. remaining_ covers both the coins in the
  // air and the shares not yet launched, so one call to MoneyInFlight settles them, without
  // raising coinLanded. A second call, as when OnDestroy follows OnDisable, finds 0 and pays
  // nothing.
  StopAllRoutines();
  for (const Coin& coin : flying_) {
    if (auto* object = coin.object.Get()) bp::Destroy(*object);
  }
  flying_.clear();
  if (remaining_ > 0) MoneyInFlight::Land(remaining_);
  remaining_ = 0;
}

void MoneyAnimation::OnDisable() {
  LandAll();
}

void MoneyAnimation::OnDestroy() {
  LandAll();
}
