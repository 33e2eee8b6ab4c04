#pragma once
// Off-screen surfaces of the GL backend: the scene target (multisampled when asked,
// resolved into a texture the post pass reads; when the scene is drawn smaller than the
// output, the post pass writes at the scene's size and that is stretched to the output),
// the output target of offscreen runs and the sun's shadow map.

#include "platform/render/Camera.h"
#include "platform/render/GlHandle.h"

namespace bp::gl {

class SceneTarget {
 public:
  // Recreates the surfaces when a size or the sample count changes. False when the GPU
  // cannot make them that large (it may run out of memory well below its largest texture
  // size); the next call tries again.
  bool Ensure(PixelSize scene, PixelSize output, int samples, bool offscreenOutput);

  GLuint DrawFramebuffer() const { return (samples_ > 1 ? msaa_ : resolve_).Id(); }
  // Copies multisampled pixels into the texture that the post pass samples.
  void Resolve() const;
  GLuint SceneTexture() const { return resolveColor_.Id(); }
  // Where the post pass writes: the output, or the scene-sized picture stretched to it.
  GLuint PostFramebuffer() const { return Stretched() ? graded_.Id() : OutputFramebuffer(); }
  // Whether the post pass's picture is smaller than the output, and that picture.
  bool Stretched() const { return scene_.width != size_.width || scene_.height != size_.height; }
  GLuint GradedTexture() const { return gradedColor_.Id(); }
  // Where the UI goes and screenshots come from: the offscreen output, or the window (0).
  GLuint OutputFramebuffer() const { return output_ ? output_.Id() : 0; }
  PixelSize Scene() const { return scene_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }

 private:
  bool Matches(PixelSize scene, PixelSize output, int samples, bool offscreenOutput) const;
  bool MakeSceneSurfaces();
  bool MakeGradedSurface();
  bool MakeOutput();

  PixelSize scene_{0, 0};
  PixelSize size_{0, 0};
  int samples_ = 0;
  bool offscreen_ = false;
  bool complete_ = false;
  Framebuffer msaa_;
  Renderbuffer msaaColor_;
  Renderbuffer depth_;
  Framebuffer resolve_;
  TextureName resolveColor_;
  Framebuffer graded_;
  TextureName gradedColor_;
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
