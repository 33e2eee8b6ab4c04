/*
 * Appends app events to a JSON-lines file, but only after a posted initialization has run and
 * while the consent callback, if there is one, returns true.
 */
#include "platform/sdk/SocialSdk.h"

#include "platform/sdk/MainThreadDispatcher.h"

namespace bp::sdk {

LocalSocialSdk::LocalSocialSdk(std::filesystem::path file, std::function<bool()> consent)
    : file_(std::move(file)), consent_(std::move(consent)) {}

void LocalSocialSdk::Initialize(std::function<void()> done) {
  MainThreadDispatcher::Get().Post(
      [this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)] {
        if (alive.expired()) return;
        initialized_ = true;
        if (done) done();
      });
}

void LocalSocialSdk::LogAppEvent(std::string_view name,
                                 const std::optional<Parameters>& parameters) {
  // Consent is asked again for each event, so withdrawing it takes effect at once; an event
  // dropped here is not queued.
  if (!initialized_ || (consent_ && !consent_())) return;
  file_.Append(name, parameters ? ToJson(*parameters) : nlohmann::ordered_json::object());
}

}  // namespace bp::sdk
