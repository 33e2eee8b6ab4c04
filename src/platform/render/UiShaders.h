#pragma once
// The UI shader: instanced quads in screen pixels with generated shapes, fills, clip
// rectangles and distance-field glyphs. Same body for GLSL 3.30 core and GLSL ES 3.00.
// The fragment stage has only the parts that SHAPES, GLYPHS and FILLS ask for: a software
// renderer runs every branch of a shader on every pixel, so a plain quad must not carry
// the code of a radial fill.

#include <string_view>

namespace bp::gl::shaders {

extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;

}  // namespace bp::gl::shaders
