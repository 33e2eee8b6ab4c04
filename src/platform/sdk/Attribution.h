#pragma once
// The install-attribution service: started with the app token, it reports later, on the
// main thread, which network and campaign brought the install; it takes a request to
// forget the user. The local service reports the attribution of its settings and writes
// its requests to attribution.jsonl in the data folder.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/JsonLinesFile.h"

namespace bp::sdk {

struct AttributionRecord {
  std::string adid;
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  // Attribution changes are reported to `changed`, on the main thread, later.
  virtual void Start(const std::string& appToken,
                     std::function<void(const AttributionRecord&)> changed) = 0;
  virtual void ForgetUser() = 0;
};

class LocalAttribution final : public AttributionService {
 public:
  // `file` empty: requests are only kept in memory. `record`: what the install reports.
  LocalAttribution(std::filesystem::path file, AttributionRecord record);

  void Start(const std::string& appToken,
             std::function<void(const AttributionRecord&)> changed) override;
  void ForgetUser() override;

  bool IsStarted() const { return started_; }
  bool IsForgotten() const { return forgotten_; }

 private:
  std::optional<JsonLinesFile> file_;
  AttributionRecord record_;
  bool started_ = false;
  bool forgotten_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bp::sdk
