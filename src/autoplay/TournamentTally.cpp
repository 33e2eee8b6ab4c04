/*
 * Writes a tally as one line of text and reads it back; the wording in both functions must stay
 * the same, or lines no longer parse.
 */
#include "autoplay/TournamentTally.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

namespace autoplay {

namespace {
constexpr const char* kPrefix = "tally: kind ";
}

std::string TallyLine(const TournamentTally& tally) {
  return fmt::format(
      "{}{}, field {}, deaths {}, revives {}, offers {} shown {} taken, money {}, seconds {:.2f}",
      kPrefix, tally.kind, tally.field, tally.deaths, tally.revives, tally.offersShown,
      tally.offersTaken, tally.moneyEarned, tally.seconds);
}

std::optional<TournamentTally> ParseTallyLine(std::string_view line) {
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string text(line);
  std::array<char, 32> kind{};
  TournamentTally tally;
  int used = 0;
  const int read = std::sscanf(
      text.c_str(),
      "tally: kind %31[A-Za-z], field %d, deaths %d, revives %d, offers %d shown %d taken, "
      "money %d, seconds %lf%n",
      kind.data(), &tally.field, &tally.deaths, &tally.revives, &tally.offersShown,
      &tally.offersTaken, &tally.moneyEarned, &tally.seconds, &used);
  // The %n is not among the 8 values read. It stores the length consumed, so trailing text, even a
  // newline, rejects the line.
  if (read != 8 || static_cast<std::size_t>(used) != text.size()) return std::nullopt;
  tally.kind = kind.data();
  return tally;
}

}  // namespace autoplay
