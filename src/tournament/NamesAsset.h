#pragma once
// The AI names text: one name per line, split at line feeds only (a carriage return stays
// in the name, an empty line is an empty name; a final line feed ends the last line). It
// is read as characterCount blocks of equal length; block i holds the names of seat i.

#include <string>
#include <string_view>
#include <vector>

namespace NamesAsset {

std::vector<std::string> SplitLines(std::string_view text);

// The lines of block `seat` when `lines` names are shared by `characterCount` seats, as
// [first, first + count). A text too short to give every seat a block of its own gives
// every seat all the lines; no lines at all gives count 0.
struct Block {
  int first = 0;
  int count = 0;
};
Block BlockOf(int lines, int characterCount, int seat);

}  // namespace NamesAsset
