#pragma once
// How a colour looks to a reader with a red-green deficiency (the full-strength matrices of
// Machado, Oliveira and Fernandes, 2009, applied in linear light), and how far apart two
// colours are to the eye (CIE 1976 ΔE in L*a*b*). Colours are the sRGB values as drawn.

#include "platform/render/Color.h"

namespace Core {

enum class ColourVision { Typical, Protanopia, Deuteranopia };

bp::Color SimulateColourVision(bp::Color color, ColourVision vision);
// About 2.3 is the least difference a trained eye notices; 20 reads at a glance.
float PerceivedDifference(bp::Color a, bp::Color b);

}  // namespace Core
