#pragma once
// A GL context with no window, through EGL's surfaceless platform (Mesa): tests,
// benchmarks and headless screenshots draw into framebuffer objects with it.

#include <memory>
#include <string>

namespace bp {

enum class GlApi {
  Desktop,  // OpenGL 3.3 core
  Es,       // OpenGL ES 3.0
};

class OffscreenContext {
 public:
  // Null, with the reason in `error`, when no such context can be had here. The new
  // context is current on return.
  static std::unique_ptr<OffscreenContext> Create(GlApi api, std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool MakeCurrent();

 private:
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  OffscreenContext(Passkey, void* display, void* context);

 private:
  void* display_;
  void* context_;
};

}  // namespace bp
