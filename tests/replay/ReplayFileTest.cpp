// A replay file read back, and every way a file can be wrong: each gives one line.

#include <gtest/gtest.h>

#include <variant>

#include "replay/ReplayFile.h"

namespace {

using replay::ParseReplay;
using replay::Replay;
using replay::ReplayError;

// The running program's version, handed to ParseReplay, and also the version Recorded() writes, so
// the two agree unless a case edits the text.
constexpr const char* kVersion = "bottle-party 1.2.0";

Replay Recorded() {
  Replay r;
  r.version = kVersion;
  // Above the signed 64-bit range and far past what a double holds exactly, so a seed read through
  // either type would come back different.
  r.seed = 18446744073709551557ull;
  r.tournaments = 3;
  r.botSkill = "novice";
  r.windowWidth = 720;
  r.windowHeight = 1560;
  // The explicit length 9 counts the six letters and the three bytes after them. Without it the
  // string would end at the zero byte, and binary contents would go untested.
  r.files = {{"settings.db", std::string("SQLite\0\x01\xff", 9)}, {"ads_config.json", "{}"}};
  r.frames = 7986;
  return r;
}

// A text that parses gives "(no error)", which begins with none of the expected messages, so a
// fault that goes unnoticed fails its case.
std::string ErrorOf(const std::string& text) {
  const auto parsed = ParseReplay(text, kVersion);
  const auto* error = std::get_if<ReplayError>(&parsed);
  return error ? error->what : "(no error)";
}

// Changes the first match only. With no match the text comes back as it was, parses, and fails its
// case through "(no error)".
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ReplayFileTest, AReplayReadsBackAsWritten) {
  const auto parsed = ParseReplay(replay::ReplayText(Recorded()), kVersion);
  // The streamed message is evaluated only when the assertion fails; std::get<ReplayError> would
  // throw on a replay that was read.
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed)) << std::get<ReplayError>(parsed).what;
  EXPECT_EQ(std::get<Replay>(parsed), Recorded());
}

TEST(ReplayFileTest, EachFaultOfTheFileIsNamed) {
  const std::string good = replay::ReplayText(Recorded());
  // Offset just past the given number of newlines: lineEnd(1) + 10 cuts ten characters into the
  // second line. Asking for more lines than there are wraps npos + 1 to 0 and counts from the
  // start again.
  const auto lineEnd = [&good](int lines) {
    std::size_t at = 0;
    for (int i = 0; i < lines; ++i) at = good.find('\n', at) + 1;
    return at;
  };
  // These two are altered before ReplayText writes them. The same change made in the finished text
  // would be expected to report an edited replay instead of the bad name or number.
  Replay strayFile = Recorded();
  strayFile.files["../../.bashrc"] = "rm -rf ~";
  Replay noFrames = Recorded();
  noFrames.frames = 0;
  const struct {
    const char* what;
    std::string text;
    const char* error;
  } cases[] = {
      {"empty", "", "it is empty"},
      {"foreign text", "hello\nworld\n", "it is not a bottle-party replay"},
      {"foreign JSON", "{\"version\":\"bottle-party 1.2.0\"}\n", "it is not a bottle-party replay"},
      {"another version", Replaced(good, kVersion, "bottle-party 1.1.9"),
       "it was recorded by bottle-party 1.1.9, and this is bottle-party 1.2.0"},
      {"cut inside its start", good.substr(0, lineEnd(1) + 10), "it is cut short"},
      {"cut after its files", good.substr(0, lineEnd(3)), "it is cut short: its end is missing"},
      {"cut inside its files", good.substr(0, lineEnd(3) - 20), "it is cut short"},
      {"cut inside its end", good.substr(0, good.size() - 10), "it is cut short"},
      {"cut before its last newline", good.substr(0, good.size() - 1), "it is cut short"},
      {"an edited seed", Replaced(good, "18446744073709551557", "18446744073709551556"),
       "it was changed after it was recorded"},
      {"an edited saved game", Replaced(good, "53514c697465", "53514c697466"),
       "it was changed after it was recorded"},
      {"more after its end", good + "{}\n", "it goes on after its end"},
      {"a start line that is not JSON", Replaced(good, "{\"autoplay\"", "[\"autoplay\""),
       "a line of it is not what a replay holds"},
      {"a file it may not write", replay::ReplayText(strayFile),
       "it carries a file named '../../.bashrc'"},
      {"no frames", replay::ReplayText(noFrames), "its numbers are out of range"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf(c.text);
    // rfind from position 0 matches at the very start or not at all, so this compares beginnings:
    // "it is cut short" also accepts a message that goes on after those words.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
  }
}

}  // namespace
