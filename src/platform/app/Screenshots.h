#pragma once
// Names of the screenshots F12 takes: in the working directory, by UTC time.

#include <chrono>
#include <string>

namespace bp {

std::string ScreenshotFileName(std::chrono::system_clock::time_point when);

}  // namespace bp
