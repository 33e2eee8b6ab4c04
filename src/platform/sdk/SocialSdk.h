#pragma once
// The social SDK's app-event log, and its local implementation writing social.jsonl in
// the data folder while the player's analytics consent holds.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/sdk/EventParameters.h"
#include "platform/sdk/JsonLinesFile.h"

namespace bp::sdk {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  // Completes later, on the main thread.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  // An app event with no value to sum; parameters may be absent.
  virtual void LogAppEvent(std::string_view name, const std::optional<Parameters>& parameters) = 0;
};

class LocalSocialSdk final : public SocialSdk {
 public:
  LocalSocialSdk(std::filesystem::path file, std::function<bool()> consent);

  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> done) override;
  void ActivateApp() override { activated_ = true; }
  void LogAppEvent(std::string_view name, const std::optional<Parameters>& parameters) override;
  bool IsActivated() const { return activated_; }

 private:
  JsonLinesFile file_;
  std::function<bool()> consent_;
  bool initialized_ = false;
  bool activated_ = false;
  // A posted completion checks this first: the SDK may be gone by the next frame.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bp::sdk
