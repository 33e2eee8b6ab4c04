/*
 * One class template holds the ownership rules, and a small deleter type per kind of object
 * supplies the matching GL call. The deleters also make the handles distinct types, so a buffer
 * cannot be passed where a texture is expected.
 */
#pragma once
// Move-only owners of GL object names, deleted with the GL call of their kind. They must
// be destroyed while their context is current.

#include <epoxy/gl.h>

#include <utility>

namespace bp::gl {

template <typename Deleter>
class Handle {
 public:
  Handle() = default;
  // Takes ownership of the name, so no other handle may hold the same one.
  explicit Handle(GLuint id) : id_(id) {}
  ~Handle() { Reset(); }
  // The source is left at 0, so its destructor deletes nothing and the name has one owner.
  Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    // Without this test, moving a handle onto itself would delete its own object.
    if (this != &other) {
      Reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  GLuint Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  // Calling it again does nothing, because the name is cleared after the deletion.
  void Reset() {
    if (id_ != 0) Deleter{}(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

struct BufferDeleter {
  void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct VertexArrayDeleter {
  void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct TextureDeleter {
  void operator()(GLuint id) const { glDeleteTextures(1, &id); }
};
struct FramebufferDeleter {
  void operator()(GLuint id) const { glDeleteFramebuffers(1, &id); }
};
struct RenderbufferDeleter {
  void operator()(GLuint id) const { glDeleteRenderbuffers(1, &id); }
};
struct ProgramDeleter {
  void operator()(GLuint id) const { glDeleteProgram(id); }
};
struct ShaderDeleter {
  void operator()(GLuint id) const { glDeleteShader(id); }
};

using Buffer = Handle<BufferDeleter>;
using VertexArray = Handle<VertexArrayDeleter>;
using TextureName = Handle<TextureDeleter>;
using Framebuffer = Handle<FramebufferDeleter>;
using Renderbuffer = Handle<RenderbufferDeleter>;
using ProgramName = Handle<ProgramDeleter>;
using ShaderName = Handle<ShaderDeleter>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();
TextureName MakeTexture();
Framebuffer MakeFramebuffer();
Renderbuffer MakeRenderbuffer();

}  // namespace bp::gl
