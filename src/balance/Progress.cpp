/*
 * Formats the state of a run as one line and prints it in a way that suits the output. The
 * constructor tests once whether the output is a terminal, and Update then either redraws the line
 * in place or prints it when another tenth is reached.
 */
#include "balance/Progress.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cmath>

namespace balance {

namespace {

std::string Duration(double seconds) {
  // Rounds before choosing the form, so 59.6 seconds reads "1 min 0 s" and not "60 s".
  const long whole = std::lround(seconds);
  if (whole < 60) return fmt::format("{} s", whole);
  return fmt::format("{} min {} s", whole / 60, whole % 60);
}

}  // namespace

std::string ProgressLine(int done, int total, int failed, double elapsedSeconds) {
  const double rate = elapsedSeconds > 0.0 ? done / elapsedSeconds : 0.0;
  std::string line = fmt::format("{} of {} tournaments, {:.1f} a second", done, total, rate);
  if (done < total) {
    line += rate > 0.0 ? fmt::format(", {} left", Duration((total - done) / rate))
                       : std::string(", time left not known yet");
  } else {
    line += fmt::format(", {} in all", Duration(elapsedSeconds));
  }
  if (failed > 0) line += fmt::format(" ({} failed)", failed);
  return line;
}

ProgressPrinter::ProgressPrinter(std::FILE* out, int total)
    : out_(out), total_(total), terminal_(isatty(fileno(out)) != 0) {}

void ProgressPrinter::Update(int done, int failed, double elapsedSeconds) {
  const std::string line = "balance: " + ProgressLine(done, total_, failed, elapsedSeconds);
  if (terminal_) {
    // The escape sequence erases what a longer earlier line left behind. The newline comes only
    // with the last tournament.
    std::fprintf(out_, "\r%s\033[K%s", line.c_str(), done == total_ ? "\n" : "");
  } else {
    // 37 of 200 is tenth 1. Since lastTenth_ starts at -1, the first call prints even at tenth 0.
    const int tenth = total_ > 0 ? done * 10 / total_ : 10;
    if (tenth == lastTenth_) return;
    lastTenth_ = tenth;
    std::fprintf(out_, "%s\n", line.c_str());
  }
  std::fflush(out_);
}

}  // namespace balance
