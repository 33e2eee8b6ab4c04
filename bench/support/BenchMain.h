#pragma once
// The main of a benchmark that can also write a screenshot: `--screenshot=PATH` calls
// `write(PATH)` and returns its exit code instead of measuring.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace bp::bench {

template <typename Write>
int RunBenchmarksOrScreenshot(int argc, char** argv, Write write) {
  constexpr const char* kScreenshot = "--screenshot=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kScreenshot, std::strlen(kScreenshot)) == 0) {
      return write(std::string(argv[i] + std::strlen(kScreenshot)));
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bp::bench
