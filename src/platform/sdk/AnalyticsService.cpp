/*
 * Writes analytics events to a local file, or drops them for good when collection is off or
 * consent is refused. The dependency check reports success through the main-thread dispatcher.
 */
#include "platform/sdk/AnalyticsService.h"

#include "platform/sdk/MainThreadDispatcher.h"

namespace bp::sdk {

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file,
                                             std::function<bool()> consent)
    : file_(std::move(file)), consent_(std::move(consent)) {}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  MainThreadDispatcher::Get().Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAnalyticsService::LogEvent(std::string_view name,
                                     const std::vector<ServiceParameter>& parameters) {
  // An empty consent function counts as consent; collection starts disabled, so events before
  // SetCollectionEnabled(true) are lost.
  if (!collectionEnabled_ || (consent_ && !consent_())) return;
  file_.Append(name, ToJson(parameters));
}

}  // namespace bp::sdk
