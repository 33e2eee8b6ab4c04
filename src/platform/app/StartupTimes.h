#pragma once
// The steps of start-up, timed when the environment variable BP_STARTUP_TIMES is set: each
// step prints one line to standard output, "startup <ms since Begin> <step>", for the
// start-up benchmark (bench/startup). Otherwise nothing is timed or printed.

#include <string_view>

namespace bp::startup {

inline constexpr const char* kTimesVariable = "BP_STARTUP_TIMES";
// The step that ends start-up: the first frame of a scene with a camera was shown.
inline constexpr std::string_view kMenuShown = "menu shown";

// Where the times count from: the first line of main.
void Begin();
// The step that just ended.
void Mark(std::string_view step);

}  // namespace bp::startup
