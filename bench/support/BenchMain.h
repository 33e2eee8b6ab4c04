#pragma once
// The main of a benchmark that can also write a screenshot: `--screenshot=PATH` calls
// `write(PATH)` and returns its exit code instead of measuring.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

namespace bp::bench {

// `write(value)`'s exit code when `flag` (as "--name=") is given, nothing otherwise. An
// error thrown while writing is printed and gives 1.
template <typename Write>
std::optional<int> RunScreenshotFlag(int argc, char** argv, const char* flag, Write write) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag, std::strlen(flag)) != 0) continue;
    try {
      return write(std::string(argv[i] + std::strlen(flag)));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  return std::nullopt;
}

template <typename Write>
int RunBenchmarksOrScreenshot(int argc, char** argv, Write write,
                              const char* flag = "--screenshot=") {
  if (auto written = RunScreenshotFlag(argc, argv, flag, write)) return *written;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bp::bench
