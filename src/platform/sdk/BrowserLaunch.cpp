#include "platform/sdk/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace bp::sdk {

bool LaunchBrowser(const std::string& address) {
  // No shell: the address reaches the opener as one argument, whatever it holds.
  const char* opener = "xdg-open";
  std::string argument = address;
  char* const argv[] = {const_cast<char*>(opener), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) return false;
  // Reaped aside, so that no zombie stays behind and the frame does not wait for it.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace bp::sdk
