#pragma once
// The prints of the clothes sets' shirts: small tiles that go on the torso. They are
// packed into one texture, so that every torso shares a batch whatever it wears.

#include <functional>
#include <span>
#include <vector>

#include "platform/render/Texture.h"

namespace content::patterns {

// The colour of texel (x, y) of a square tile `kPrintSize` across, bottom row first.
using Print = std::function<bp::Color(int x, int y)>;
inline constexpr int kPrintSize = 32;

Print Solid(bp::Color color);
// `bands` horizontal bands, alternating from `a` at the bottom.
Print Stripes(bp::Color a, bp::Color b, int bands);
// Dots of `dot` on `ground`, `across` dots per row.
Print Dots(bp::Color ground, bp::Color dot, int across);
// The upper half in `top`, the lower in `bottom`.
Print Halves(bp::Color top, bp::Color bottom);

// One texture holding every print, and a region of it for each, in order.
std::vector<bp::TexturePtr> PackPrints(std::span<const Print> prints);

}  // namespace content::patterns
