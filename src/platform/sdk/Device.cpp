/*
 * Answers the game's language question from environment variables and passes web addresses to
 * LaunchBrowser, but only after IsOpenableAddress has accepted them.
 */
#include "platform/sdk/Device.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace bp::sdk {

bool LocalDevice::IsOpenableAddress(const std::string& address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
  return std::all_of(address.begin(), address.end(), [](char c) {
    // Plain char may be signed; as unsigned, the bytes of non-ASCII UTF-8 are 0x80 or more and
    // fail the upper bound.
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7F && c != '"' && c != '\'' && c != '\\';
  });
}

SystemLanguage LocalDevice::GetSystemLanguage() const {
  return SystemLanguageFromLocale(
      MessagesLocale([](const char* name) { return std::getenv(name); }));
}

bool LocalDevice::OpenUrl(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    Log::Warning("Not opening \"{}\": only http and https addresses are opened", address);
    return false;
  }
  Log::Info("Opening {}", address);
  // Logged only: false tells the caller to show the address itself.
  if (!launchBrowser_) return false;
  if (!LaunchBrowser(address)) {
    Log::Warning("No browser could be started for {}", address);
    return false;
  }
  return true;
}

}  // namespace bp::sdk
