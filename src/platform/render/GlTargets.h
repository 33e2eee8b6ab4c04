#pragma once
// Off-screen surfaces of the GL backend: the scene target (multisampled when asked,
// resolved into a texture the post pass reads), the output target of offscreen runs and
// the sun's shadow map.

#include "platform/render/GlHandle.h"

namespace bp::gl {

class SceneTarget {
 public:
  // Recreates the surfaces when the size or sample count changes. False when the GPU cannot
  // make them that large (it may run out of memory well below its largest texture size);
  // the next call tries again.
  bool Ensure(int width, int height, int samples, bool offscreenOutput);

  GLuint DrawFramebuffer() const { return (samples_ > 1 ? msaa_ : resolve_).Id(); }
  // Copies multisampled pixels into the texture that the post pass samples.
  void Resolve() const;
  GLuint SceneTexture() const { return resolveColor_.Id(); }
  // Where the post pass writes: the offscreen output, or the window (0).
  GLuint OutputFramebuffer() const { return output_ ? output_.Id() : 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  bool offscreen_ = false;
  bool complete_ = false;
  Framebuffer msaa_;
  Renderbuffer msaaColor_;
  Renderbuffer depth_;
  Framebuffer resolve_;
  TextureName resolveColor_;
  Framebuffer output_;
  Renderbuffer outputColor_;
};

class ShadowMap {
 public:
  explicit ShadowMap(int size);

  GLuint Framebuffer() const { return framebuffer_.Id(); }
  GLuint DepthTexture() const { return depth_.Id(); }
  int Size() const { return size_; }

 private:
  int size_;
  gl::Framebuffer framebuffer_;
  TextureName depth_;
};

}  // namespace bp::gl
