/*
 * Passes the install's attribution to the remote configuration first and to analytics second, each
 * step guarded separately so that an exception in one does not stop the other.
 */
#include "services/AttributionInitializer.h"

#include <exception>

#include "platform/engine/Log.h"
#include "progress/RemoteConfig.h"
#include "services/AdsController.h"
#include "services/EventsAndAnalytics.h"

void AttributionInitializer::OnStart() {
  if (!attribution) return;
  attribution->Start(appToken, &AttributionInitializer::OnAttributionChanged);
}

// Static, so the callback does not depend on this component staying alive. The network is stored
// before any refetch, and an empty name is stored as "unknown".
void AttributionInitializer::OnAttributionChanged(const bp::sdk::AttributionRecord& record) {
  try {
    RemoteConfig::SetAdNetwork(record.network.empty() ? "unknown" : record.network);
    const auto* ads = Core::Ads::AdsController::Instance();
    // Only a refetch: the first fetch waits for the ad network, and reads the network then.
    if (ads && ads->network && ads->network->IsInitialized() && RemoteConfig::fetched) {
      RemoteConfig::FetchData(ads->network->Variables());
    }
  } catch (const std::exception& error) {
    bp::Log::Error("[AttributionInitializer] Network not applied: {}", error.what());
  }
  try {
    if (auto* events = EventsAndAnalytics::Instance()) events->LogInstallAttribution(record);
  } catch (const std::exception& error) {
    bp::Log::Error("[AttributionInitializer] Attribution not reported: {}", error.what());
  }
}
