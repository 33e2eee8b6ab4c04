// How long the windowed game takes from its start to the first frame of the menu, and
// each step of that (window and context, shaders, services, game data, sounds, the frames
// before the menu), measured on the real binary started afresh each time. The game times
// its steps when BP_STARTUP_TIMES is set; "before main" is the process start and dynamic
// linking. Needs a display: `xvfb-run -a build/release/bench/startup/bench_startup`;
// `--game=PATH` measures another build of the game.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/StartupTimes.h"

extern char** environ;

namespace bp::bench {
namespace {

std::string gameBinary = BP_GAME_BINARY;

using Clock = std::chrono::steady_clock;

// One start: the wall time from spawning to the menu line, and each step's own time.
struct Start {
  double toMenuMs = 0.0;
  std::vector<std::pair<std::string, double>> steps;
};

// "startup <ms> <step>"; nothing for other lines.
std::optional<std::pair<double, std::string>> ParseLine(const std::string& line) {
  double ms = 0.0;
  int consumed = 0;
  if (std::sscanf(line.c_str(), "startup %lf %n", &ms, &consumed) != 1) return std::nullopt;
  std::string step = line.substr(static_cast<std::size_t>(consumed));
  while (!step.empty() && step.back() == '\n') step.pop_back();
  return std::make_pair(ms, step);
}

class Child {
 public:
  Child(const std::string& binary, const std::filesystem::path& dataDir) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Four frames: the menu is the third; the fourth shows the run did not stop at it.
    std::string dir = dataDir.string();
    std::vector<char*> args = {const_cast<char*>(binary.c_str()),
                               const_cast<char*>("--frames"),
                               const_cast<char*>("4"),
                               const_cast<char*>("--data-dir"),
                               dir.data(),
                               nullptr};
    setenv(startup::kTimesVariable, "1", 1);
    spawned_ = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
  }
  ~Child() {
    if (out_) std::fclose(out_);
    if (spawned_) waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The next line of the game's output; nothing at its end.
  std::optional<std::string> Line() {
    if (!spawned_ || !out_) return std::nullopt;
    char buffer[512];
    if (!std::fgets(buffer, sizeof buffer, out_)) return std::nullopt;
    return std::string(buffer);
  }

 private:
  pid_t pid_ = 0;
  bool spawned_ = false;
  FILE* out_ = nullptr;
};

std::optional<Start> StartOnce(const std::filesystem::path& dataDir) {
  const auto spawned = Clock::now();
  Child child(gameBinary, dataDir);
  Start start;
  double last = 0.0;
  while (const auto line = child.Line()) {
    const auto parsed = ParseLine(*line);
    if (!parsed) continue;
    const auto& [ms, step] = *parsed;
    if (step == startup::kMenuShown) {
      start.toMenuMs = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
      start.steps.insert(start.steps.begin(), {"before main", start.toMenuMs - ms});
      return start;
    }
    start.steps.emplace_back(step, ms - last);
    last = ms;
  }
  return std::nullopt;
}

std::string CounterName(const std::string& step) {
  std::string name;
  for (const char c : step) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name + "_ms";
}

void BM_StartToMenu(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("needs a display: run it under xvfb-run -a");
    return;
  }
  char pattern[] = "/tmp/bench-startup-XXXXXX";
  const std::filesystem::path dataDir = mkdtemp(pattern);
  // A player's second start: the saved game is there, the driver's caches are warm.
  if (!StartOnce(dataDir)) {
    state.SkipWithError(("the game showed no menu: " + gameBinary).c_str());
    return;
  }
  std::map<std::string, double> totals;
  std::vector<std::string> order;
  for (auto _ : state) {
    const auto start = StartOnce(dataDir);
    if (!start) {
      state.SkipWithError("the game showed no menu");
      break;
    }
    state.SetIterationTime(start->toMenuMs / 1000.0);
    for (const auto& [step, ms] : start->steps) {
      if (!totals.contains(step)) order.push_back(step);
      totals[step] += ms;
    }
  }
  const auto runs = static_cast<double>(state.iterations());
  for (const std::string& step : order) state.counters[CounterName(step)] = totals[step] / runs;
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  constexpr std::string_view kGame = "--game=";
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(kGame))
      bp::bench::gameBinary = argv[i] + kGame.size();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
