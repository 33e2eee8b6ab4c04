#pragma once
// The last line of a headless run: how much game time it played and how fast, the figure
// the soak and balancing runs are planned by.

#include <string>

namespace game {

std::string HeadlessSummary(int frames, double gameSeconds, double wallSeconds);

}  // namespace game
