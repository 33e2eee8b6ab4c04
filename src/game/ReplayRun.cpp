/*
 * Wraps a GameRun callback in two ways. RunRecorded fixes the seed, copies the start files into a
 * Replay, runs the game and then writes the replay with the frame count the run reported.
 * RunReplay goes the other way: it parses the replay, writes its files into a folder and builds
 * options that point the run there. Both clear their own path in the options they pass on, and
 * both return 1 with a line on stderr when they refuse, otherwise the run's exit code.
 */
#include "game/ReplayRun.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/engine/SmallFile.h"
#include "platform/store/DataFolder.h"
#include "replay/ReplayFile.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// A replay and the start files it keeps: a pipe or a device named here must not hang or
// flood the run.
constexpr std::size_t kMostBytes = std::size_t{64} << 20;

bp::SmallFileText ReadBytes(const fs::path& path) {
  return bp::ReadSmallFile(path.string(), kMostBytes);
}

int Refuse(const std::string& line) {
  std::fprintf(stderr, "bottle-party: %s\n", line.c_str());
  return 1;
}

bool IsAddress(const std::string& source) {
  return source.starts_with("http://") || source.starts_with("https://");
}

// The files of the data folder that decide play, as they are now.
void KeepStartFiles(const GameOptions& options, const fs::path& folder, replay::Replay& r) {
  // A file that cannot be read is simply left out of the replay, so a first run with no saved game
  // can still be recorded.
  const auto keep = [&r](const std::string& name, const fs::path& from) {
    if (auto bytes = ReadBytes(from).text) r.files[name] = std::move(*bytes);
  };
  if (!folder.empty()) {
    keep("settings.db", folder / "settings.db");
    // SQLite's write-ahead log can hold commits not yet moved into settings.db, so the database
    // alone could miss the latest changes.
    keep("settings.db-wal", folder / "settings.db-wal");
  }
  // A config named in the options wins over the folder's, but either is stored as ads_config.json,
  // the name Run looks for in a data folder.
  const fs::path ads = options.adsConfig.empty() && !folder.empty() ? folder / "ads_config.json"
                                                                    : fs::path(options.adsConfig);
  if (!ads.empty()) keep("ads_config.json", ads);
  if (!options.remoteConfig.empty()) keep("remote_config.json", options.remoteConfig);
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a failure on the last bytes, such as a full disk, shows in the
  // stream state tested next.
  out.close();
  return static_cast<bool>(out);
}

// The folder the replay plays in: the one asked for, which must hold no saved game, or a
// new one under the temporary folder. Empty, with `error` set, when there is none.
fs::path ReplayFolder(const GameOptions& options, std::string& error) {
  std::error_code code;
  if (!options.dataDir.empty()) {
    const fs::path folder = options.dataDir;
    if (fs::exists(folder / "settings.db", code)) {
      error = fmt::format("{} already holds a saved game; a replay plays from its own",
                          folder.string());
      return {};
    }
    return folder;
  }
  std::string pattern = (fs::temp_directory_path(code) / "bottle-party-replay-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern's own buffer, so pattern holds the real folder name
  // afterwards.
  if (!mkdtemp(pattern.data())) {
    error = fmt::format("cannot make a folder to replay in: {}", std::strerror(errno));
    return {};
  }
  return pattern;
}

}  // namespace

int RunRecorded(const GameOptions& options, const GameRun& run) {
  if (IsAddress(options.remoteConfig)) {
    return Refuse(
        "a recording cannot keep server variables read from an address; save them "
        "to a file and give --remote-config the file");
  }
  if (!options.headless) {
    return Refuse("a game in a window cannot be recorded yet; add --headless");
  }
  GameOptions played = options;
  played.recordPath.clear();
  // The seed is settled here, before the run, so that a randomly drawn one can be both played and
  // stored.
  played.seed = options.seed.value_or(std::random_device{}());
  replay::Replay r;
  r.version = VersionText();
  r.seed = *played.seed;
  r.tournaments = options.tournaments;
  r.botSkill = std::string(autoplay::NameOf(options.botSkill));
  r.windowWidth = options.windowWidth;
  r.windowHeight = options.windowHeight;
  // Has to come before the run, which opens the same data folder and may change the saved game.
  KeepStartFiles(options, bp::DataFolder::Resolve(options.dataDir).Path(), r);
  const int code = run(played, r.frames);
  // The replay is written whatever exit code the run returned; a failed write replaces that code
  // with 1.
  if (!WriteText(options.recordPath, replay::ReplayText(r))) {
    return Refuse(fmt::format("cannot write the replay {}", options.recordPath));
  }
  return code;
}

int RunReplay(const GameOptions& options, const GameRun& run) {
  const bp::SmallFileText file = ReadBytes(options.replayPath);
  if (!file.text) {
    return Refuse(fmt::format("{}: cannot be read ({})", options.replayPath, file.error));
  }
  const auto parsed = replay::ParseReplay(*file.text, VersionText());
  if (const auto* error = std::get_if<replay::ReplayError>(&parsed)) {
    return Refuse(fmt::format("{}: {}", options.replayPath, error->what));
  }
  const replay::Replay& r = std::get<replay::Replay>(parsed);
  std::string error;
  const fs::path folder = ReplayFolder(options, error);
  if (folder.empty()) return Refuse(error);
  std::error_code code;
  fs::create_directories(folder, code);
  for (const auto& [name, bytes] : r.files) {
    if (!WriteText(folder / name, bytes)) {
      return Refuse(fmt::format("cannot write {}", (folder / name).string()));
    }
  }
  GameOptions played = options;
  played.replayPath.clear();
  played.headless = true;
  played.autoplay = r.autoplay;
  played.tournaments = r.tournaments;
  played.botSkill = autoplay::ParseBotSkill(r.botSkill).value_or(autoplay::BotSkill::Expert);
  played.seed = r.seed;
  played.windowWidth = r.windowWidth;
  played.windowHeight = r.windowHeight;
  // The recorded count becomes the limit: a recording that ran 7200 frames replays with frames set
  // to 7200, whatever had ended it.
  played.frames = r.frames;
  played.dataDir = folder.string();
  // With no config named, Run falls back to the ads_config.json in the data folder, which is where
  // the replay's copy was written.
  played.adsConfig.clear();
  // Without a recorded copy this is emptied, so a --remote-config given along with the replay has
  // no effect.
  played.remoteConfig =
      r.files.contains("remote_config.json") ? (folder / "remote_config.json").string() : "";
  int frames = 0;
  const int result = run(played, frames);
  std::fprintf(stderr, "bottle-party: replayed %s in %s\n", options.replayPath.c_str(),
               folder.string().c_str());
  return result;
}

}  // namespace game
