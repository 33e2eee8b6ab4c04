/*
 * Builds the text labels of an advertisement event once, in its constructor, and decides which
 * states end a show, so that a stream of events can be cut down to a single outcome.
 */
#include "services/AdsEvent.h"

namespace Core::Ads {

const char* ToString(AdsType type) {
  switch (type) {
    case AdsType::None:
      return "None";
    case AdsType::Banner:
      return "Banner";
    case AdsType::Interstitial:
      return "Interstitial";
    case AdsType::Rewarded:
      return "Rewarded";
  }
  return "None";
}

// The enum's value indexes the table, so the names must keep the enum's order without gaps: Loaded
// is 8 and picks the ninth name. A value outside the table, negative ones included once cast,
// reads as "None".
const char* ToString(AdsState state) {
  static constexpr const char* kNames[] = {"None",
                                           "ButtonClick",
                                           "LoadFails",
                                           "DisplayFails",
                                           "Dismissed",
                                           "SkippedInterval",
                                           "SkippedNoAds",
                                           "SkippedMinLevel",
                                           "Loaded",
                                           "Displayed",
                                           "Click",
                                           "ReceivedReward",
                                           "BannerAdCollapsed",
                                           "BannerAdExpanded",
                                           "ShowBannerCalled",
                                           "HideBannerCalled",
                                           "NotReady",
                                           "Completed"};
  const auto index = static_cast<std::size_t>(state);
  return index < std::size(kNames) ? kNames[index] : "None";
}

// Members initialize in declaration order, so eventName_ can read placement_ with its fallback
// applied, while the parameter may already be moved from. ToString is qualified because the member
// of that name hides the free functions.
AdsEvent::AdsEvent(AdsType adsType, AdsState adsState, int count, std::string adUnitId,
                   std::string placement)
    : _adsType(adsType),
      _adsState(adsState),
      count_(count),
      adUnitId_(std::move(adUnitId)),
      placement_(placement.empty() ? "UnKnownPlacement" : std::move(placement)),
      eventDigest_(
          fmt::format("{}_{}", Core::Ads::ToString(adsType), Core::Ads::ToString(adsState))),
      eventName_(fmt::format("{}_{}_{}", Core::Ads::ToString(adsType), placement_,
                             Core::Ads::ToString(adsState))) {}

// Matches on the ad unit, not on a particular show. Skipped states, Displayed and Completed do not
// count as outcomes.
bool AdsEvent::IsFinalizationOf(const std::string& addId) const {
  if (adUnitId_ != addId) return false;
  switch (_adsState) {
    case AdsState::DisplayFails:
    case AdsState::Dismissed:
    case AdsState::ReceivedReward:
    case AdsState::NotReady:
      return true;
    default:
      return false;
  }
}

namespace Extensions {

// The id is captured by value because the filter outlives this call. If a reward is followed by a
// dismissal, only the reward is delivered.
bp::rx::Observable<AdsEvent> TakeFinalizationOf(const bp::rx::Observable<AdsEvent>& source,
                                                const std::string& addId) {
  return source.Where([addId](const AdsEvent& event) { return event.IsFinalizationOf(addId); })
      .Take(1);
}

}  // namespace Extensions

}  // namespace Core::Ads
