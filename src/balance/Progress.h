#pragma once
// The balancing run's progress line: how many tournaments are done, at what rate, and how
// long the rest will take at that rate.

#include <cstdio>
#include <string>

namespace balance {

// "1200 of 10000 tournaments, 75.3 a second, 1 min 57 s left (2 failed)".
std::string ProgressLine(int done, int total, int failed, double elapsedSeconds);

// Rewrites one line on a terminal; on anything else, a line every tenth of the run.
class ProgressPrinter {
 public:
  ProgressPrinter(std::FILE* out, int total);
  void Update(int done, int failed, double elapsedSeconds);

 private:
  std::FILE* out_;
  int total_;
  bool terminal_;
  int lastTenth_ = -1;
};

}  // namespace balance
