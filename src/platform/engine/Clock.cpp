/*
 * Real seconds come from the steady clock, which wall-clock changes cannot move, while dates come
 * from the system clock or a manual counter.
 */
#include "platform/engine/Clock.h"

namespace bp {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::chrono::system_clock::time_point SystemClock::UtcNow() const {
  return std::chrono::system_clock::now();
}

ManualClock::ManualClock() : date_(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}) {}

std::chrono::system_clock::time_point ManualClock::UtcNow() const {
  // After Advance(90.0) the default date reads 00:01:30 on 1 January.
  return date_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                     std::chrono::duration<double>(seconds_));
}

}  // namespace bp
