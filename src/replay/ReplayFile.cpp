/*
 * Turns a Replay into four lines of text and back. ReplayText writes the format name, the start
 * object, the files as hex, and an end object with the frame count and a checksum of the three
 * lines before it. ParseReplay checks the line structure, then the version, then the checksum, and
 * only then decodes the files and checks the numbers. It returns the first problem found as a
 * ReplayError, and JSON exceptions become one too, so a half-filled Replay is not handed out.
 */
#include "replay/ReplayFile.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace replay {

namespace {

using nlohmann::json;

// The first line, alone, so that even a file cut inside its start is known for a replay.
constexpr const char* kFormat = "bottle-party replay";
// ReadFiles refuses a replay that carries any other name. The match is exact, so a path such as
// "../settings.db" does not pass.
constexpr std::array<const char*, 4> kFiles{"settings.db", "settings.db-wal", "ads_config.json",
                                            "remote_config.json"};

std::uint64_t Checksum(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  // The unsigned char matters: a signed one would sign-extend bytes from 0x80 up and change the
  // sum.
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Two digits a byte, since JSON strings must be UTF-8 and a file's bytes need not be.
std::string Hex(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const unsigned char c : bytes) out += fmt::format("{:02x}", c);
  return out;
}

bool FromHex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2 != 0) return false;
  bytes.clear();
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    const char* first = hex.data() + i;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // from_chars stops at the first non-digit without an error: "4g" reads as 4 with `end` one
    // short, so `end` is checked too.
    if (error != std::errc() || end != first + 2) return false;
    bytes += static_cast<char>(value);
  }
  return true;
}

std::string StartLine(const Replay& r) {
  return json{{"version", r.version},   {"seed", r.seed},
              {"autoplay", r.autoplay}, {"tournaments", r.tournaments},
              {"botSkill", r.botSkill}, {"window", {r.windowWidth, r.windowHeight}}}
      .dump();
}

std::string FilesLine(const Replay& r) {
  json files = json::object();
  for (const auto& [name, bytes] : r.files) files[name] = Hex(bytes);
  return json{{"files", files}}.dump();
}

// getline drops the newlines and gives the same lines with or without a final one, so ParseReplay
// tests the ending itself.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reads the start line into `r`; the error, if any.
std::string ReadStart(const json& start, const std::string& version, Replay& r) {
  r.version = start.value("version", "");
  // Compared before the other fields are read, so a replay of another version gets this message
  // even if its fields differ.
  if (r.version != version) {
    return fmt::format("it was recorded by {}, and this is {}",
                       r.version.empty() ? "an unknown version" : r.version, version);
  }
  const json& window = start.at("window");
  r.seed = start.at("seed").get<std::uint64_t>();
  r.autoplay = start.at("autoplay").get<bool>();
  r.tournaments = start.at("tournaments").get<int>();
  r.botSkill = start.at("botSkill").get<std::string>();
  r.windowWidth = window.at(0).get<int>();
  r.windowHeight = window.at(1).get<int>();
  return "";
}

std::string ReadFiles(const json& line, Replay& r) {
  for (const auto& [name, hex] : line.at("files").items()) {
    if (!IsReplayedFile(name)) return fmt::format("it carries a file named '{}'", name);
    std::string bytes;
    if (!FromHex(hex.get<std::string>(), bytes)) {
      return fmt::format("its copy of {} is damaged", name);
    }
    r.files[name] = std::move(bytes);
  }
  return "";
}

}  // namespace

bool IsReplayedFile(const std::string& name) {
  for (const char* allowed : kFiles) {
    if (name == allowed) return true;
  }
  return false;
}

std::string ReplayText(const Replay& replay) {
  const std::string body =
      std::string(kFormat) + "\n" + StartLine(replay) + "\n" + FilesLine(replay) + "\n";
  const json end{{"end", {{"frames", replay.frames}, {"checksum", Checksum(body)}}}};
  return body + end.dump() + "\n";
}

std::variant<Replay, ReplayError> ParseReplay(const std::string& text, const std::string& version) {
  const std::vector<std::string> lines = Lines(text);
  if (lines.empty()) return ReplayError{"it is empty"};
  if (lines[0] != kFormat) return ReplayError{"it is not a bottle-party replay"};
  if (lines.size() < 4 || !text.ends_with('\n')) {
    return ReplayError{"it is cut short: its end is missing"};
  }
  if (lines.size() > 4) return ReplayError{"it goes on after its end"};
  Replay r;
  try {
    if (std::string error = ReadStart(json::parse(lines[1]), version, r); !error.empty()) {
      return ReplayError{error};
    }
    const json end = json::parse(lines[3]).at("end");
    // Lines dropped the newlines, so they are put back to rebuild the exact bytes that ReplayText
    // summed.
    if (end.at("checksum").get<std::uint64_t>() !=
        Checksum(lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n")) {
      return ReplayError{"it was changed after it was recorded (its checksum does not match)"};
    }
    r.frames = end.at("frames").get<int>();
    if (std::string error = ReadFiles(json::parse(lines[2]), r); !error.empty()) {
      return ReplayError{error};
    }
  } catch (const json::exception&) {
    return ReplayError{"a line of it is not what a replay holds"};
  }
  // Zero tournaments pass, but a replay needs at least one frame.
  if (r.frames <= 0 || r.tournaments < 0 || r.windowWidth < 1 || r.windowHeight < 1) {
    return ReplayError{"its numbers are out of range"};
  }
  return r;
}

}  // namespace replay
