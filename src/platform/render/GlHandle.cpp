/*
 * Creates GL objects one at a time and hands each to the owner type of its kind.
 */
#include "platform/render/GlHandle.h"

namespace bp::gl {
namespace {

// Every glGen* call has the same shape.
template <typename HandleType>
HandleType Generate(void(APIENTRYP generate)(GLsizei, GLuint*)) {
  GLuint id = 0;
  // GL never generates the name 0, so Handle can use it to mean that nothing is owned.
  generate(1, &id);
  return HandleType(id);
}

}  // namespace

Buffer MakeBuffer() {
  return Generate<Buffer>(glGenBuffers);
}
VertexArray MakeVertexArray() {
  return Generate<VertexArray>(glGenVertexArrays);
}
TextureName MakeTexture() {
  return Generate<TextureName>(glGenTextures);
}
Framebuffer MakeFramebuffer() {
  return Generate<Framebuffer>(glGenFramebuffers);
}
Renderbuffer MakeRenderbuffer() {
  return Generate<Renderbuffer>(glGenRenderbuffers);
}

}  // namespace bp::gl
