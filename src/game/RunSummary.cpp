#include "game/RunSummary.h"

#include <fmt/format.h>

namespace game {

std::string HeadlessSummary(int frames, double gameSeconds, double wallSeconds) {
  std::string line = fmt::format("headless run of {} frames, {:.2f} s of game time in {:.2f} s",
                                 frames, gameSeconds, wallSeconds);
  // A run too short for the clock to see has no meaningful speed.
  if (wallSeconds > 0.0) {
    const double ratio = gameSeconds / wallSeconds;
    line += fmt::format(", {:.{}f}\u00d7 real time", ratio, ratio < 10.0 ? 1 : 0);
  }
  return line;
}

}  // namespace game
