#pragma once
// Starts the game binary as a player or CI would, and collects what it prints.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace bp::test {

struct Finished {
  std::string output;  // stdout and stderr together
  int status = -1;
};

struct StopWhen {
  std::string textShows = {};                        // SIGTERM once this shows in the output
  std::optional<std::chrono::seconds> elapsed = {};  // SIGTERM after this long
};

// Runs the game with `args` and `environment` (NAME=value, added to ours) until it ends, or
// until `stop` says to end it.
inline Finished RunGame(const std::vector<std::string>& args,
                        const std::vector<std::string>& environment, const StopWhen& stop = {}) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv{const_cast<char*>(BOTTLE_PARTY_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(BOTTLE_PARTY_BINARY, argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  const auto deadline =
      std::chrono::steady_clock::now() + stop.elapsed.value_or(std::chrono::hours(24));
  Finished finished;
  bool stopped = false;
  const auto endTheGame = [&] {
    if (!stopped) kill(child, SIGTERM);
    stopped = true;
  };
  for (;;) {
    pollfd readable{pipeEnds[0], POLLIN, 0};
    if (poll(&readable, 1, 100) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) endTheGame();
      continue;
    }
    char buffer[4096];
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    finished.output.append(buffer, static_cast<std::size_t>(n));
    if (!stop.textShows.empty() && finished.output.find(stop.textShows) != std::string::npos) {
      endTheGame();
    }
    if (std::chrono::steady_clock::now() >= deadline) endTheGame();
  }
  close(pipeEnds[0]);
  waitpid(child, &finished.status, 0);
  return finished;
}

}  // namespace bp::test
