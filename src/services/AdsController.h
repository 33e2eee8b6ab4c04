#pragma once
// The game's gateway to advertisements. Until the ad network is joined, nothing is ever
// loaded: an interstitial request reports "not ready" at once, as it does whenever the
// queue of loaded interstitials is empty, and its stream ends on the next frame.

#include <functional>
#include <string>

#include "core/ComponentSingleton.h"
#include "platform/engine/Routine.h"

namespace Core::Ads {

enum class AdsType { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
enum class AdsState { NotReady = 1 };

struct AdsEvent {
  AdsType type = AdsType::None;
  AdsState state = AdsState::NotReady;
  int errorCode = 0;
  std::string network;
  std::string placement;
};

class AdsController final : public Core::Utils::tamsel::ComponentSingleton<AdsController> {
 public:
  // `onEvent` hears each step of the request, `ended` the end of its stream; neither is
  // called inside this call.
  void ShowInterstitialIfReady(const std::string& placementId, int level,
                               std::function<void(const AdsEvent&)> onEvent,
                               std::function<void()> ended);

 private:
  bp::Routine Deliver(AdsEvent event, std::function<void(const AdsEvent&)> onEvent,
                      std::function<void()> ended);
};

}  // namespace Core::Ads
