/*
 * Stands in for an attribution service locally: Start reports the record given at construction,
 * and both Start and ForgetUser note their call in a file if one was given.
 */
#include "platform/sdk/Attribution.h"

#include "platform/engine/Log.h"
#include "platform/sdk/MainThreadDispatcher.h"

namespace bp::sdk {

LocalAttribution::LocalAttribution(std::filesystem::path file, AttributionRecord record)
    : record_(std::move(record)) {
  if (!file.empty()) file_.emplace(std::move(file));
}

void LocalAttribution::Start(const std::string& appToken,
                             std::function<void(const AttributionRecord&)> changed) {
  started_ = true;
  // Records only whether a token was given, not its text.
  if (file_) file_->Append("start", {{"has_app_token", !appToken.empty()}});
  // The posted call holds its own copy of the record and does nothing if alive_ has been released
  // by then.
  MainThreadDispatcher::Get().Post(
      [alive = std::weak_ptr<bool>(alive_), record = record_, changed = std::move(changed)] {
        if (!alive.expired() && changed) changed(record);
      });
}

void LocalAttribution::ForgetUser() {
  forgotten_ = true;
  Log::Info("Attribution: the user asked to be forgotten");
  if (file_) file_->Append("gdpr_forget_me", nlohmann::ordered_json::object());
}

}  // namespace bp::sdk
