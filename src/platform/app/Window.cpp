/*
 * Opens an SDL window with a GL context and wraps the pair in an object that owns both. Creation
 * runs in a fixed order: video subsystem, context attributes, window, context, version check, swap
 * interval. A step that fails puts its reason in the error string and yields null. Builds for the
 * web ask for an ES profile and take the page as their display.
 */
#include "platform/app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <cstdlib>

namespace bp {
namespace {

#ifdef __EMSCRIPTEN__
// The page's canvas: WebGL 2, which is OpenGL ES 3.0.
constexpr int kLeastGlVersion = 30;
constexpr const char* kGlName = "WebGL 2";
constexpr int kGlMinor = 0;
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_ES;
#else
// epoxy_gl_version gives ten times the major version plus the minor, so 3.3 reads as 33.
constexpr int kLeastGlVersion = 33;
constexpr const char* kGlName = "OpenGL 3.3 core";
constexpr int kGlMinor = 3;
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_CORE;

bool NonEmpty(const char* value) {
  return value != nullptr && *value != '\0';
}
#endif

// SDL reads these attributes when it creates the window and context, so they must be set before
// both.
void RequestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlProfile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The scene draws into its own framebuffers; the window needs colour only.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Acts on the current context, so it must follow context creation. False means the driver refused
// both intervals and swaps cannot be relied on to pace frames.
bool EnableVsync() {
  // Adaptive first (tears rather than stutters on a late frame), then plain.
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

}  // namespace

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page
#else
  // Only looks at the environment: a variable set to an empty string counts as unset, and a
  // display that is named but unreachable is found out later, in Create.
  return NonEmpty(std::getenv("DISPLAY")) || NonEmpty(std::getenv("WAYLAND_DISPLAY"));
#endif
}

std::unique_ptr<Window> Window::Create(int width, int height, bool fullscreen, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = fmt::format("no display: {}", SDL_GetError());
    return nullptr;
  }
  RequestCoreContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow("Bottle Party", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(width, 1), std::max(height, 1), flags);
  if (!window) {
    error = fmt::format("{} is not available: {}", kGlName, SDL_GetError());
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  // The null check comes first because the version query needs a current context. A driver that
  // answers 32 is turned down here even though it gave a context.
  if (!context || epoxy_gl_version() < kLeastGlVersion) {
    error = fmt::format("{} is not available on this display ({})", kGlName,
                        context ? "the driver offers an older version" : SDL_GetError());
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 1, 1);
  // The constructor is public for make_unique, but only this class can name the Passkey it
  // demands, so windows come from Create alone.
  return std::make_unique<Window>(Passkey{}, window, context, EnableVsync());
}

Window::Window(Passkey /*key*/, SDL_Window* window, void* context, bool vsync)
    : window_(window), context_(context), vsync_(vsync) {}

// Releases in reverse order of creation. SDL counts subsystem starts, so this gives back the one
// made in Create and leaves the event subsystem running.
Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::DrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // An unknown display, a failed query and a reported rate of 0 all fall through to 60, so callers
  // can divide by the result.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

std::uint32_t Window::Id() const {
  return SDL_GetWindowID(window_);
}

}  // namespace bp
