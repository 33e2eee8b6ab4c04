#pragma once
// One step in the life of an advertisement, as the ads controller publishes it on the
// event broker: analytics reports every one, and the requester of a show receives the one
// that finalizes its advertisement.

#include <fmt/format.h>

#include <string>

#include "core/EventBroker.h"
#include "platform/rx/Observable.h"

namespace Core::Ads {

enum class AdsType { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

enum class AdsState {
  None = 0,
  ButtonClick = 1,
  LoadFails = 2,
  DisplayFails = 3,
  Dismissed = 4,
  SkippedInterval = 5,
  SkippedNoAds = 6,
  SkippedMinLevel = 7,
  Loaded = 8,
  Displayed = 9,
  Click = 10,
  ReceivedReward = 11,
  BannerAdCollapsed = 12,
  BannerAdExpanded = 13,
  ShowBannerCalled = 14,
  HideBannerCalled = 15,
  NotReady = 16,
  Completed = 17
};

const char* ToString(AdsType type);
const char* ToString(AdsState state);

class AdsEvent final : public Core::Events::EventBase {
 public:
  // An empty placement reads as "UnKnownPlacement".
  AdsEvent(AdsType adsType, AdsState adsState, int count, std::string adUnitId,
           std::string placement);

  AdsType Type() const { return _adsType; }
  AdsState State() const { return _adsState; }
  const std::string& EventDigest() const { return eventDigest_; }  // Rewarded_Dismissed
  const std::string& EventName() const { return eventName_; }      // Rewarded_Revive_Dismissed
  std::string AdsTypeName() const { return Core::Ads::ToString(_adsType); }
  std::string AdsStateName() const { return Core::Ads::ToString(_adsState); }
  // Consecutive load failures for LoadFails and ButtonClick, else 1.
  int Count() const { return count_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  const std::string& Placement() const { return placement_; }

  // The outcome of a show of `addId`: failed to display, dismissed, rewarded or not ready.
  bool IsFinalizationOf(const std::string& addId) const;
  std::string ToString() const { return eventName_ + "_" + adUnitId_; }

 private:
  AdsType _adsType;
  AdsState _adsState;
  int count_;
  std::string adUnitId_;
  std::string placement_;
  std::string eventDigest_;
  std::string eventName_;
};

namespace Extensions {
// The first event of `source` that finalizes `addId`, then completion.
bp::rx::Observable<AdsEvent> TakeFinalizationOf(const bp::rx::Observable<AdsEvent>& source,
                                                const std::string& addId);
}  // namespace Extensions

}  // namespace Core::Ads

template <>
struct fmt::formatter<Core::Ads::AdsEvent> : fmt::formatter<std::string> {
  template <typename Context>
  auto format(const Core::Ads::AdsEvent& event, Context& context) const {
    return fmt::formatter<std::string>::format(event.ToString(), context);
  }
};
