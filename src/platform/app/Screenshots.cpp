/*
 * Builds screenshot file names from a time or from a frame number.
 */
#include "platform/app/Screenshots.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <filesystem>

namespace bp {

std::string ScreenshotFileName(std::chrono::system_clock::time_point when) {
  // Whole seconds keep %S from printing a fraction into the name.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(when);
  return fmt::format("bottle-party-{:%Y%m%d-%H%M%S}.png", seconds);
}

std::string SeriesFileName(const std::string& finalShot, int frame) {
  std::filesystem::path path(finalShot);
  // A path without an extension gets .png: "shots/menu" and frame 7 give "shots/menu-00007.png".
  const std::string extension = path.has_extension() ? path.extension().string() : ".png";
  path.replace_filename(fmt::format("{}-{:05}{}", path.stem().string(), frame, extension));
  return path.string();
}

}  // namespace bp
