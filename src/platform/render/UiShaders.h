#pragma once
// The UI shader: instanced quads in screen pixels with generated shapes, fills, clip
// rectangles and distance-field glyphs. Same body for GLSL 3.30 core and GLSL ES 3.00.

#include <string_view>

namespace bp::gl::shaders {

extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;

}  // namespace bp::gl::shaders
