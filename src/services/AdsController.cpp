#include "services/AdsController.h"

namespace Core::Ads {

void AdsController::ShowInterstitialIfReady(const std::string& placementId, int level,
                                            std::function<void(const AdsEvent&)> onEvent,
                                            std::function<void()> ended) {
  bp::Log::Info("ADS_TRACE Interstitial NotReady placement {} level {}", placementId, level);
  AdsEvent notReady{AdsType::Interstitial, AdsState::NotReady, 1, "Unknown", placementId};
  StartRoutine(Deliver(std::move(notReady), std::move(onEvent), std::move(ended)));
}

bp::Routine AdsController::Deliver(AdsEvent event, std::function<void(const AdsEvent&)> onEvent,
                                   std::function<void()> ended) {
  co_await bp::NextFrame();
  if (onEvent) onEvent(event);
  if (ended) ended();
}

}  // namespace Core::Ads
