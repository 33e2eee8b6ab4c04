/*
 * Creates a windowless GL context through EGL and ties its lifetime to an object. Creation goes in
 * a fixed order: get and initialise the display, bind the API, create the context, make it
 * current. Each step that fails fills in the error and returns null.
 */
#include "platform/render/OffscreenContext.h"

#include <epoxy/egl.h>
#include <fmt/format.h>

#include <vector>

namespace bp {
namespace {

EGLDisplay SurfacelessDisplay() {
  // The platform is a client extension, so it is queried without a display, before the call that
  // depends on it.
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
    return EGL_NO_DISPLAY;
  return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

std::vector<EGLint> ContextAttributes(GlApi api) {
  if (api == GlApi::Es)
    return {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  return {EGL_CONTEXT_MAJOR_VERSION,
          3,
          EGL_CONTEXT_MINOR_VERSION,
          3,
          EGL_CONTEXT_OPENGL_PROFILE_MASK,
          EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
          EGL_NONE};
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(GlApi api, std::string& error) {
  const char* what = api == GlApi::Es ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
  const EGLDisplay display = SurfacelessDisplay();
  EGLint major = 0;
  EGLint minor = 0;
  if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) {
    error =
        fmt::format("no offscreen {} context: EGL's surfaceless platform is not available", what);
    return nullptr;
  }
  // eglCreateContext makes a context for the API bound at that moment, so this has to come first.
  if (eglBindAPI(api == GlApi::Es ? EGL_OPENGL_ES_API : EGL_OPENGL_API) != EGL_TRUE) {
    error = fmt::format("no offscreen {} context: EGL does not offer the API", what);
    return nullptr;
  }
  const std::vector<EGLint> attributes = ContextAttributes(api);
  const EGLContext context =
      eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
  if (context == EGL_NO_CONTEXT) {
    error = fmt::format("no offscreen {} context: EGL error 0x{:x}", what, eglGetError());
    return nullptr;
  }
  // From here the object owns the context, so a failure to make it current still destroys it on
  // return.
  auto created = std::make_unique<OffscreenContext>(Passkey{}, display, context);
  if (!created->MakeCurrent()) {
    error = fmt::format("no offscreen {} context: it cannot be made current", what);
    return nullptr;
  }
  return created;
}

OffscreenContext::OffscreenContext(Passkey /*key*/, void* display, void* context)
    : display_(display), context_(context) {}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context while it is current, so it is released first. Another
  // context that is current on this thread is left alone.
  if (eglGetCurrentContext() == context_) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroyContext(display_, context_);
}

bool OffscreenContext::MakeCurrent() {
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

}  // namespace bp
