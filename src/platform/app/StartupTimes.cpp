#include "platform/app/StartupTimes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bp::startup {
namespace {

using Clock = std::chrono::steady_clock;

struct Trace {
  bool enabled = false;
  Clock::time_point begun;
};

Trace& TheTrace() {
  static Trace trace;
  return trace;
}

}  // namespace

void Begin() {
  Trace& trace = TheTrace();
  trace.enabled = std::getenv(kTimesVariable) != nullptr;
  trace.begun = Clock::now();
}

void Mark(std::string_view step) {
  const Trace& trace = TheTrace();
  if (!trace.enabled) return;
  const std::chrono::duration<double, std::milli> since = Clock::now() - trace.begun;
  std::printf("startup %.3f %s\n", since.count(), std::string(step).c_str());
  // The benchmark reads the lines as they come, while the game runs on.
  std::fflush(stdout);
}

}  // namespace bp::startup
