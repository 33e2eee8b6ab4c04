#pragma once
// Time for time-based streams. A Scheduler has a clock and runs delayed actions; nothing
// here runs on its own thread: the main loop calls FrameScheduler::RunDue once per frame,
// and a test calls it after moving the engine's ManualClock.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subscription.h"

namespace bp::rx {

class Scheduler {
 public:
  virtual ~Scheduler() = default;
  // Seconds since an arbitrary start; never goes backwards.
  virtual double Now() const = 0;
  // Runs `action` once `delaySeconds` have passed; disposing the result cancels it.
  virtual Subscription Schedule(double delaySeconds, std::function<void()> action) = 0;
};

// Runs due actions when RunDue() is called, in order of due time (ties in the order they
// were scheduled). An action scheduled while RunDue() runs waits for the next call, so a
// zero-delay repeat cannot spin forever.
class FrameScheduler final : public Scheduler {
 public:
  using TimeSource = std::function<double()>;
  explicit FrameScheduler(TimeSource now);
  // A scheduler on the engine's real-time clock (a ManualClock in tests).
  static std::shared_ptr<FrameScheduler> WithClock(std::shared_ptr<const bp::Clock> clock);

  double Now() const override { return clock_(); }
  Subscription Schedule(double delaySeconds, std::function<void()> action) override;
  void RunDue();
  std::size_t PendingCount() const;

 private:
  struct Item {
    double due;
    std::uint64_t order;
    std::function<void()> action;
    bool cancelled = false;
  };

  TimeSource clock_;
  std::uint64_t nextOrder_ = 0;
  std::vector<std::shared_ptr<Item>> items_;
};

// The process-wide scheduler on the engine's real time, for streams that do not get one
// injected. SchedulerService runs it once per frame.
std::shared_ptr<FrameScheduler> MainThreadScheduler();

template <typename T>
Observable<Timestamped<T>> Observable<T>::Timestamp(std::shared_ptr<Scheduler> scheduler) const {
  return Select([scheduler](const T& value) { return Timestamped<T>{value, scheduler->Now()}; });
}

// Emits one Unit after `delaySeconds`, then completes.
Observable<Unit> Timer(double delaySeconds, std::shared_ptr<Scheduler> scheduler);
// Emits 0, 1, 2, ... every `periodSeconds`, until disposed.
Observable<std::int64_t> Interval(double periodSeconds, std::shared_ptr<Scheduler> scheduler);

}  // namespace bp::rx
