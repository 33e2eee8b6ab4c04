#pragma once
// Shader bodies, without their version line (GlProgram adds it). Written to the common
// ground of GLSL 3.30 core and GLSL ES 3.00.

#include <string_view>

namespace bp::gl::shaders {

// Instanced meshes; the fragment stage lights with the sun when LIT is defined, and reads
// the shadow map once instead of four times when ONE_SHADOW_TAP is.
extern const std::string_view kMeshVertex;
extern const std::string_view kMeshFragment;
// Depth only, into the shadow map.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
// A full-screen triangle from gl_VertexID, for the sky and the post pass.
extern const std::string_view kFullScreenVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kPostFragment;
// The graded picture, drawn smaller, stretched over the output.
extern const std::string_view kStretchFragment;
// Vertex-coloured ribbons of lines and trails.
extern const std::string_view kRibbonVertex;
extern const std::string_view kRibbonFragment;

}  // namespace bp::gl::shaders
