#pragma once
// A replay: what a headless game needs to be played again the same way. The version, the
// seed, how it was run, the files of its data folder that decide play (the saved game, the
// advertisement settings, the server variables) as they were at the start, and the frames
// it ran. One JSON object a line: the start, the files, then the end with a checksum of
// the lines before it, so that a file cut short or edited is told apart from a good one.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace replay {

struct Replay {
  std::string version;
  std::uint64_t seed = 0;
  bool autoplay = true;
  int tournaments = 0;
  std::string botSkill = "expert";
  int windowWidth = 540;
  int windowHeight = 1170;
  // Data-folder file names and their bytes at the start.
  std::map<std::string, std::string> files;
  int frames = 0;

  bool operator==(const Replay&) const = default;
};

// The replay's text, every line ending in a newline.
std::string ReplayText(const Replay& replay);

// What is wrong with a replay file, in one line without the file's name.
struct ReplayError {
  std::string what;
};

// The replay in `text`, or what is wrong with it; `version` is this program's.
std::variant<Replay, ReplayError> ParseReplay(const std::string& text, const std::string& version);

// The names a replay may carry, and nothing else: they are written into the data folder.
bool IsReplayedFile(const std::string& name);

}  // namespace replay
