#pragma once
// Big banner words must never run off the screen, whatever the language or font.

namespace bp::ui {
class Text;
}

// Sets `line` on one row at `size`, or smaller when its box is too narrow for it (a line with
// no box keeps `size`); gives the width it takes.
float FitOnOneRow(bp::ui::Text& line, float size);
