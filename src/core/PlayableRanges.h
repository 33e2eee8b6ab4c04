#pragma once
// What a game can play with, for the tuning in the data files: beyond these a runner tunnels
// through the finish volume in one physics step (and the round never ends), or stands still,
// or a shooter waits for ever. The shipped files sit well inside.

#include "core/DataFile.h"

namespace content {

// Metres per second of a runner (the finish volume is 1.5 m deep, a step 0.02 s).
inline constexpr FloatRange kRunnerSpeeds{0.5f, 15.0f};
// Seconds between an AI shooter's shots.
inline constexpr FloatRange kShotIntervals{0.1f, 10.0f};
// Money of one reward or price: far beyond any, well inside the stored counters.
inline constexpr int kMostMoney = 1'000'000;

}  // namespace content
