#pragma once
// Where real time comes from: the system clock when playing, a manual clock in tests and
// in the headless loop, so that real-time waits run instantly and deterministically.

#include <chrono>

namespace bp {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary start; never goes backwards.
  virtual double RealSeconds() const = 0;
  // The wall-clock date and time (UTC).
  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double RealSeconds() const override;
  std::chrono::system_clock::time_point UtcNow() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

// Advances only when told. Its date starts at 2026-01-01T00:00:00Z unless set.
class ManualClock final : public Clock {
 public:
  ManualClock();
  double RealSeconds() const override { return seconds_; }
  std::chrono::system_clock::time_point UtcNow() const override;

  void Advance(double seconds) { seconds_ += seconds; }
  void SetDate(std::chrono::system_clock::time_point date) { date_ = date; }

 private:
  double seconds_ = 0.0;
  std::chrono::system_clock::time_point date_;
};

}  // namespace bp
