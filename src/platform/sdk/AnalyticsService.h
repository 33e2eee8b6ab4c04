#pragma once
// The analytics service of the phone build, and its local implementation: events go to
// analytics.jsonl in the data folder, only while collection is enabled and the player's
// analytics consent holds.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/sdk/EventParameters.h"
#include "platform/sdk/JsonLinesFile.h"

namespace bp::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Answers later, on the main thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<ServiceParameter>& parameters) = 0;
};

class LocalAnalyticsService final : public AnalyticsService {
 public:
  // `consent` is asked at every event; the game reads the stored consent flag there.
  LocalAnalyticsService(std::filesystem::path file, std::function<bool()> consent);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  void LogEvent(std::string_view name, const std::vector<ServiceParameter>& parameters) override;

 private:
  JsonLinesFile file_;
  std::function<bool()> consent_;
  bool collectionEnabled_ = false;
};

}  // namespace bp::sdk
