#pragma once
// A stand-in for the text engine in tests: every code point is a square cell of the font
// size, lines break only at the block's width, "[" ... "]" marks a link, and the bounds are
// the cells' union.

#include "platform/ui/TextLayouter.h"

namespace bp::ui::test {

class MonospaceLayouter final : public TextLayouter {
 public:
  TextLayoutResult Layout(const TextLayoutRequest& request) override;
  int calls = 0;
};

}  // namespace bp::ui::test
