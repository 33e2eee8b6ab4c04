#pragma once
// Sleeps out the rest of a display refresh when vsync cannot pace the frames.

#include <chrono>

namespace bp {

class FramePacer {
 public:
  // 0 Hz paces nothing (vsync does it).
  explicit FramePacer(int refreshRate);
  void Wait();

 private:
  std::chrono::steady_clock::duration period_{};
  std::chrono::steady_clock::time_point next_;
};

}  // namespace bp
