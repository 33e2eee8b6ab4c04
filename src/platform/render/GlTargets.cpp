/*
 * Allocates the surfaces a frame is drawn through and reports whether the GPU could provide them.
 * Ensure records the requested sizes, then rebuilds the scene, graded and output surfaces in turn,
 * each step reading those recorded values. The scene is drawn into the multisampled framebuffer or
 * straight into the resolve one, and Resolve must run before its texture is sampled. ShadowMap
 * stands apart: its size is fixed at construction, and its depth texture is set up for comparison
 * lookups.
 */
#include "platform/render/GlTargets.h"

#include "platform/engine/Assert.h"

namespace bp::gl {
namespace {

// Sample counts of 0 and 1 both mean plain storage, the same threshold that Resolve and
// DrawFramebuffer use.
Renderbuffer MakeStorage(GLenum format, int width, int height, int samples) {
  Renderbuffer buffer = MakeRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  if (samples > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  return buffer;
}

// Linear, for the edge filter's taps between pixels and for stretching; pixel centres read
// exactly.
TextureName MakeLinearTexture(PixelSize size) {
  TextureName texture = MakeTexture();
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  // The default minifying filter expects mipmaps; with only level 0 allocated, the texture would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Without clamping, filter taps beyond the border would wrap round and pull in colour from the
  // opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void CheckComplete(const char* what) {
  BP_ASSERT(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, what);
}

// True when errors were pending; clears them.
bool DrainErrors() {
  // GL can hold more than one error flag, so reading goes on until none is left.
  bool any = false;
  while (glGetError() != GL_NO_ERROR) any = true;
  return any;
}

// Allocation failures show as an incomplete framebuffer or as an out-of-memory error.
bool Complete() {
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // DrainErrors comes first so that the error queue is emptied even when the framebuffer is
  // incomplete.
  return !DrainErrors() && complete;
}

}  // namespace

bool SceneTarget::Matches(PixelSize scene, PixelSize output, int samples,
                          bool offscreenOutput) const {
  return scene.width == scene_.width && scene.height == scene_.height &&
         output.width == size_.width && output.height == size_.height && samples == samples_ &&
         offscreenOutput == offscreen_;
}

// A failed attempt leaves complete_ false, so the same sizes are tried again instead of being
// taken as a match. On success or failure after a rebuild, framebuffer 0 is left bound, and the
// caller has to bind the one it draws into.
bool SceneTarget::Ensure(PixelSize scene, PixelSize output, int samples, bool offscreenOutput) {
  if (complete_ && Matches(scene, output, samples, offscreenOutput)) return true;
  // Only errors of the allocations below count.
  DrainErrors();
  // These must be stored before the Make calls, which take their sizes, sample count and
  // Stretched() from them.
  scene_ = scene;
  size_ = output;
  samples_ = samples;
  offscreen_ = offscreenOutput;
  complete_ = MakeSceneSurfaces();
  // The call stands left of the && so that it runs even after an earlier failure; otherwise
  // surfaces of the previous size would linger.
  complete_ = MakeGradedSurface() && complete_;
  complete_ = MakeOutput() && complete_;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete_;
}

bool SceneTarget::MakeSceneSurfaces() {
  // Depth gets the same sample count as the colour it is paired with, as a complete framebuffer
  // requires.
  depth_ = MakeStorage(GL_DEPTH_COMPONENT24, scene_.width, scene_.height, samples_);
  resolveColor_ = MakeLinearTexture(scene_);
  resolve_ = MakeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, resolve_.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor_.Id(),
                         0);
  // Dropped first, so going from multisampled to plain frees the old storage.
  msaa_.Reset();
  msaaColor_.Reset();
  if (samples_ > 1) {
    msaaColor_ = MakeStorage(GL_RGBA8, scene_.width, scene_.height, samples_);
    msaa_ = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, msaa_.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              msaaColor_.Id());
  }
  // Attaches to whichever framebuffer was bound last: msaa_ when multisampling, otherwise
  // resolve_, which is then drawn into directly.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
  return Complete();
}

bool SceneTarget::MakeGradedSurface() {
  // Released before the early return, so a scene drawn at output size keeps no leftover graded
  // picture.
  graded_.Reset();
  gradedColor_.Reset();
  if (!Stretched()) return true;
  gradedColor_ = MakeLinearTexture(scene_);
  graded_ = MakeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, graded_.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gradedColor_.Id(), 0);
  return Complete();
}

bool SceneTarget::MakeOutput() {
  // OutputFramebuffer falls back to the window when output_ is empty, so a switch away from
  // offscreen has to clear it.
  output_.Reset();
  outputColor_.Reset();
  if (!offscreen_) return true;
  // One sample is enough, since the picture arriving here has already been resolved.
  outputColor_ = MakeStorage(GL_RGBA8, size_.width, size_.height, 0);
  output_ = MakeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, output_.Id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            outputColor_.Id());
  return Complete();
}

void SceneTarget::Resolve() const {
  // Without multisampling the scene was drawn into resolve_ itself, so there is nothing to copy.
  if (samples_ <= 1) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.Id());
  // Source and destination rectangles must match for a multisample resolve. Only colour is copied,
  // and the read and draw bindings stay changed afterwards.
  glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, scene_.width, scene_.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap(int size)
    : size_(size), framebuffer_(MakeFramebuffer()), depth_(MakeTexture()) {
  glBindTexture(GL_TEXTURE_2D, depth_.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Together with the compare mode below, linear filtering blends the results of neighbouring
  // depth comparisons, which softens shadow edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup yields 1, meaning lit, when the reference depth is at most the stored one: 0.40
  // against 0.55 is lit, 0.60 is shadowed.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Id(), 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so drawing and reading colour are both switched off before the
  // completeness check.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  CheckComplete("shadow framebuffer complete");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace bp::gl
