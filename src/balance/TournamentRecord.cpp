/*
 * Reads a worker's printed output back into a record and writes records as CSV. ReadWorkerOutput
 * tries each line as a result line and as a tally line and needs one of both. LevelPlayed reads
 * the same output on its own, for a caller that wants to compare the level.
 */
#include "balance/TournamentRecord.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

namespace balance {

namespace {

struct Result {
  bool won = false;
  int rounds = 0;
  int kills = 0;
};

// "tournament won: game 3, 7 rounds, 4 kills".
std::optional<Result> ParseResultLine(const std::string& line) {
  std::array<char, 8> outcome{};
  int game = 0;
  Result result;
  int used = 0;
  // %n is not counted among the four matches. It stores how much was read, so comparing it with
  // the line's length rejects trailing text, and also a line that breaks off before "kills", where
  // it stays 0. The width 7 leaves room for the terminator in the 8 characters.
  if (std::sscanf(line.c_str(), "tournament %7[a-z]: game %d, %d rounds, %d kills%n",
                  outcome.data(), &game, &result.rounds, &result.kills, &used) != 4 ||
      static_cast<std::size_t>(used) != line.size()) {
    return std::nullopt;
  }
  const std::string word = outcome.data();
  if (word != "won" && word != "lost") return std::nullopt;
  result.won = word == "won";
  return result;
}

}  // namespace

std::optional<int> LevelPlayed(std::string_view output) {
  const auto at = output.find("round 1: ");
  if (at == std::string_view::npos) return std::nullopt;
  // Searching from the round's own position skips any level named earlier in the output.
  const auto open = output.find("(level ", at);
  if (open == std::string_view::npos) return std::nullopt;
  int formatted = 0;
  if (std::sscanf(std::string(output.substr(open)).c_str(), "(level %d)", &formatted) != 1) {
    return std::nullopt;
  }
  return formatted / 1000;
}

std::optional<TournamentRecord> ReadWorkerOutput(const BalanceJob& job, std::string skill,
                                                 std::string_view output) {
  std::optional<Result> result;
  std::optional<autoplay::TournamentTally> tally;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string_view::npos) end = output.size();
    const std::string line(output.substr(start, end - start));
    // A later matching line replaces an earlier one, so the last of each kind counts. A final line
    // without a newline is read too.
    if (auto read = ParseResultLine(line)) result = read;
    if (auto read = autoplay::ParseTallyLine(line)) tally = read;
    start = end + 1;
  }
  if (!result || !tally) return std::nullopt;
  return TournamentRecord{job,   std::move(skill), result->won, result->rounds, result->kills,
                          *tally};
}

std::string CsvHeader() {
  return "level,kind,field,seed,skill,won,rounds,kills,deaths,revives,offers_shown,"
         "offers_taken,money_earned,game_seconds";
}

// The values must keep the order of CsvHeader. Nothing is quoted, so a comma inside a text field
// would shift the columns after it.
std::string CsvLine(const TournamentRecord& r) {
  const auto& t = r.tally;
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{:.2f}", r.Level(), t.kind, t.field,
                     r.job.seed, r.skill, r.won ? 1 : 0, r.rounds, r.kills, t.deaths, t.revives,
                     t.offersShown, t.offersTaken, t.moneyEarned, t.seconds);
}

}  // namespace balance
