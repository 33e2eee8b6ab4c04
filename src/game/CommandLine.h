#pragma once
// The game's command line: what a player, a tester or CI can ask of the binary.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/BotSkill.h"
#include "platform/render/SceneScale.h"

namespace game {

struct GameOptions {
  bool headless = false;  // null renderer and audio, even with a display
  bool autoplay = false;  // the bot presses play and taps; always on headless
  bool fullscreen = false;
  int windowWidth = 540;
  int windowHeight = 1170;
  int frames = 0;       // quit after this many frames; 0 runs until quit
  int tournaments = 0;  // autoplay: quit once this many tournaments ended
  autoplay::BotSkill botSkill = autoplay::BotSkill::Expert;  // how well the bot plays
  std::optional<std::uint64_t> seed;                         // one seed for every random draw
  std::string dataDir;         // settings store and logs; empty = the XDG data folder
  std::string screenshotPath;  // with frames: write the last frame there and quit
  int screenshotEvery = 0;     // with a screenshot: also every n-th frame beside it
  bp::SceneScaling sceneScaling = bp::SceneScaling::Auto;  // windowed 3D scene resolution
  std::string remoteConfig;  // server variables file or http(s) address; empty: none
  std::string adsConfig;     // ad network settings; empty: the data folder's, if any
  bool tally = false;        // autoplay: a tally line after each tournament, for balancing
  int balance = 0;           // play this many tournaments for a balancing report; 0: play
  int jobs = 0;              // balancing worker processes; 0: one per core
  std::string outDir;        // where the balancing report goes; empty: balance-report
  std::string recordPath;    // write a replay of this run here
  std::string replayPath;    // play this replay again instead of a new game
  std::string language;      // a language code; empty: the stored choice or the device's
};

struct ParseResult {
  enum class Action { Run, ShowHelp, ShowVersion, Fail } action = Action::Run;
  GameOptions options;
  std::string error;  // one line, for Fail
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
std::string VersionText();

}  // namespace game
