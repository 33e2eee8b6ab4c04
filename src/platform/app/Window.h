#pragma once
// The game's SDL window with its GL 3.3 core context: resizable, high-DPI aware, vsync
// when the driver allows it.

#include <memory>
#include <string>

#include "platform/render/Camera.h"

struct SDL_Window;

namespace bp {

class Window {
 public:
  // Null, with a one-line reason in `error`, when there is no display or no GL 3.3.
  static std::unique_ptr<Window> Create(int width, int height, bool fullscreen, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The drawable size in pixels (larger than the window on high-DPI screens).
  PixelSize DrawableSize() const;
  void Swap();
  bool HasVsync() const { return vsync_; }
  // The display's refresh rate, 60 when it does not say.
  int RefreshRate() const;
  std::uint32_t Id() const;

 private:
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  Window(Passkey, SDL_Window* window, void* context, bool vsync);

 private:
  SDL_Window* window_;
  void* context_;
  bool vsync_;
};

// Whether an X11 or Wayland display is there to open windows on.
bool HasDisplay();

}  // namespace bp
