#include "platform/sdk/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "platform/engine/Log.h"

extern char** environ;

namespace bp::sdk {

bool LocalDevice::IsOpenableAddress(const std::string& address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
  return std::all_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7F && c != '"' && c != '\'' && c != '\\';
  });
}

void LocalDevice::OpenUrl(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    Log::Warning("Not opening \"{}\": only http and https addresses are opened", address);
    return;
  }
  Log::Info("Opening {}", address);
  if (!launchBrowser_) return;
  // No shell: the address reaches the opener as one argument, whatever it holds.
  const char* opener = "xdg-open";
  std::string argument = address;
  char* const argv[] = {const_cast<char*>(opener), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("No browser could be started for {}", address);
    return;
  }
  // Reaped aside, so that no zombie stays behind and the frame does not wait for it.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
}

}  // namespace bp::sdk
