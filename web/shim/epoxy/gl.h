#pragma once
// The browser build's stand-in for libepoxy: WebGL 2 through emscripten's GLES 3.0 headers.

#include <GLES3/gl3.h>

// epoxy's name for a pointer to a GL entry point.
#ifndef APIENTRYP
#define APIENTRYP GL_APIENTRYP
#endif

inline bool epoxy_is_desktop_gl() {
  return false;
}

// In epoxy's form: 30 for GLES 3.0.
inline int epoxy_gl_version() {
  return 30;
}
