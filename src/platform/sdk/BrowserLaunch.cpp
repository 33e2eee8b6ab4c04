#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/sdk/Device.h"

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

}  // namespace

bool LaunchBrowser(const std::string& address) {
  // No shell: the address reaches the opener as one argument, whatever it holds.
  const char* opener = "xdg-open";
  std::string argument = address;
  char* const argv[] = {const_cast<char*>(opener), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) return false;
  return HandedOver(child);
}

}  // namespace bp::sdk
