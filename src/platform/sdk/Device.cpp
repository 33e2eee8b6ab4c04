#include "platform/sdk/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/Log.h"

extern char** environ;

namespace bp::sdk {

namespace {

constexpr int kOpenerWaitMilliseconds = 500;
constexpr int kOpenerPollMilliseconds = 10;

// An opener that finds no browser gives up at once; one that found one hands over and may
// stay. A short wait tells the two apart without holding the frame for long.
bool HandedOver(pid_t opener) {
  for (int waited = 0; waited < kOpenerWaitMilliseconds; waited += kOpenerPollMilliseconds) {
    int status = 0;
    if (waitpid(opener, &status, WNOHANG) == opener) {
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kOpenerPollMilliseconds));
  }
  // Reaped aside, so that no zombie stays behind and the frame does not wait for it.
  std::thread([opener] {
    int status = 0;
    waitpid(opener, &status, 0);
  }).detach();
  return true;
}

// No shell: the address reaches the opener as one argument, whatever it holds.
bool LaunchOpener(const std::string& address) {
  const char* opener = "xdg-open";
  std::string argument = address;
  char* const argv[] = {const_cast<char*>(opener), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) return false;
  return HandedOver(child);
}

}  // namespace

bool LocalDevice::IsOpenableAddress(const std::string& address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
  return std::all_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7F && c != '"' && c != '\'' && c != '\\';
  });
}

bool LocalDevice::OpenUrl(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    Log::Warning("Not opening \"{}\": only http and https addresses are opened", address);
    return false;
  }
  Log::Info("Opening {}", address);
  if (!launchBrowser_) return false;
  if (!LaunchOpener(address)) {
    Log::Warning("No browser could be started for {}", address);
    return false;
  }
  return true;
}

}  // namespace bp::sdk
