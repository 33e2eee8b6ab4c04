#pragma once
// The prints of the clothes sets' shirts: small textures that go on the torso.

#include "platform/render/Texture.h"

namespace content::patterns {

bp::TexturePtr Solid(bp::Color color);
// `bands` horizontal bands, alternating from `a` at the bottom.
bp::TexturePtr Stripes(bp::Color a, bp::Color b, int bands);
// Dots of `dot` on `ground`, `across` dots per row.
bp::TexturePtr Dots(bp::Color ground, bp::Color dot, int across);
// The upper half in `top`, the lower in `bottom`.
bp::TexturePtr Halves(bp::Color top, bp::Color bottom);

}  // namespace content::patterns
