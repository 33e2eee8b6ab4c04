#include "platform/app/FramePacer.h"

#include <thread>

namespace bp {

FramePacer::FramePacer(int refreshRate) : next_(std::chrono::steady_clock::now()) {
  if (refreshRate > 0) {
    period_ = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / refreshRate));
  }
}

void FramePacer::Wait() {
  if (period_.count() == 0) return;
  next_ += period_;
  const auto now = std::chrono::steady_clock::now();
  // After a long stall, start afresh instead of racing to catch up.
  if (next_ < now) {
    next_ = now;
    return;
  }
  std::this_thread::sleep_until(next_);
}

}  // namespace bp
