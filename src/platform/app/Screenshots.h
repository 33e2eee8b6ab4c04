#pragma once
// Names of screenshots: those F12 takes (in the working directory, by UTC time) and the
// frames of a series saved beside the final shot.

#include <chrono>
#include <string>

namespace bp {

std::string ScreenshotFileName(std::chrono::system_clock::time_point when);
// "shots/menu.png" and frame 120 give "shots/menu-00120.png".
std::string SeriesFileName(const std::string& finalShot, int frame);

}  // namespace bp
