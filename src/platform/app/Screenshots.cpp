#include "platform/app/Screenshots.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace bp {

std::string ScreenshotFileName(std::chrono::system_clock::time_point when) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(when);
  return fmt::format("bottle-party-{:%Y%m%d-%H%M%S}.png", seconds);
}

}  // namespace bp
