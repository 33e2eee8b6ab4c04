#pragma once
// --record FILE and --replay FILE around a run of the game: the recording keeps the start
// (seed, options, the data folder's files that decide play) and the frames run; the replay
// checks the whole file, lays the files out in a data folder of its own and runs the game
// the same way, headless.

#include <functional>
#include <string>

#include "game/CommandLine.h"

namespace game {

// Runs the game with `options`; sets `framesRun`; returns the exit code.
using GameRun = std::function<int(const GameOptions& options, int& framesRun)>;

int RunRecorded(const GameOptions& options, const GameRun& run);
int RunReplay(const GameOptions& options, const GameRun& run);

}  // namespace game
