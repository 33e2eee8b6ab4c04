#pragma once
// Analytics, social SDK and device stand-ins that keep what they are sent, for tests that
// read the events a flow reports or the addresses it opens.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/SocialSdk.h"

namespace bp::test {

class RecordingAnalytics final : public sdk::AnalyticsService {
 public:
  void CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> done) override {
    // Runs the caller's continuation before CheckAndFixDependencies returns, so no frame passes in
    // between.
    done(sdk::DependencyStatus::Available);
  }
  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
  void LogEvent(std::string_view name,
                const std::vector<sdk::ServiceParameter>& parameters) override {
    events.emplace_back(name, parameters);
  }
  bool collecting = false;
  std::vector<std::pair<std::string, std::vector<sdk::ServiceParameter>>> events;
};

class RecordingSocial final : public sdk::SocialSdk {
 public:
  bool IsInitialized() const override { return initialized; }
  // Leaves `initialized` false and runs nothing: a test sets the flag and calls `pending` itself.
  // A second call replaces the callback kept by the first.
  void Initialize(std::function<void()> done) override { pending = std::move(done); }
  void ActivateApp() override { activated = true; }
  void LogAppEvent(std::string_view name,
                   const std::optional<sdk::Parameters>& parameters) override {
    // Absent parameters are stored as an empty set, so `events` does not tell the two apart.
    events.emplace_back(name, parameters.value_or(sdk::Parameters{}));
  }
  bool initialized = false;
  bool activated = false;
  std::function<void()> pending;
  std::vector<std::pair<std::string, sdk::Parameters>> events;
};

// Online; opens nothing, only remembers.
class RecordingDevice final : public sdk::Device {
 public:
  bool IsOnline() const override { return true; }
  sdk::SystemLanguage GetSystemLanguage() const override { return language; }
  bool OpenUrl(const std::string& address) override {
    opened.push_back(address);
    // The address is kept even when `opens` is false, so a refused opening can still be read.
    return opens;
  }
  bool opens = true;
  std::vector<std::string> opened;
  sdk::SystemLanguage language = sdk::SystemLanguage::English;
};

}  // namespace bp::test
