#pragma once
// The box drawn for a character that no font has, as a distance field like any glyph, so
// that a missing glyph is plain to see instead of silently absent.

#include "platform/text/FreeTypeFace.h"

namespace bp::text {

inline constexpr float kPlaceholderAdvance = 0.6f;  // em

// The hollow box at `renderSize` px, with the same spread as the font glyphs.
SdfBitmap RenderPlaceholderBox(int renderSize, int spread);

}  // namespace bp::text
