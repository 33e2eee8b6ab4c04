#include "tournament/NamesAsset.h"

namespace NamesAsset {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

Block BlockOf(int lines, int characterCount, int seat) {
  if (lines <= 0 || characterCount <= 0) return {};
  const int length = lines / characterCount;
  // Too few lines for a block per seat: every seat shares the whole list.
  if (length == 0 || seat < 0 || seat >= characterCount) return {0, lines};
  return {seat * length, length};
}

}  // namespace NamesAsset
