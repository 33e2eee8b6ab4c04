/*
 * Holds delayed actions in a list until RunDue finds their time has come, and builds Timer and
 * Interval on top of that. Schedule stamps each action with a due time and a running number;
 * cancelling only sets a flag, which RunDue checks before the call and uses to clear the list.
 */
#include "platform/rx/Scheduler.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace bp::rx {

FrameScheduler::FrameScheduler(TimeSource now) : clock_(std::move(now)) {}

std::shared_ptr<FrameScheduler> FrameScheduler::WithClock(std::shared_ptr<const bp::Clock> clock) {
  return std::make_shared<FrameScheduler>([clock] { return clock->RealSeconds(); });
}

Subscription FrameScheduler::Schedule(double delaySeconds, std::function<void()> action) {
  auto item = std::make_shared<Item>(
      Item{Now() + std::max(0.0, delaySeconds), nextOrder_++, std::move(action)});
  items_.push_back(item);
  // The weak reference keeps a Subscription from prolonging the life of an action; disposing it
  // after the item is gone does nothing.
  return Subscription::From([weak = std::weak_ptr<Item>(item)] {
    if (auto cancelled = weak.lock()) cancelled->cancelled = true;
  });
}

void FrameScheduler::RunDue() {
  const double now = Now();
  auto firstLater = std::stable_partition(items_.begin(), items_.end(),
                                          [now](const auto& item) { return item->due <= now; });
  // Due items leave the list before any action runs, because an action may call Schedule and so
  // change items_.
  std::vector<std::shared_ptr<Item>> due(items_.begin(), firstLater);
  items_.erase(items_.begin(), firstLater);
  // With due times 2.0, 1.0 and 1.0 scheduled in that order, the second runs first, then the
  // third, then the first.
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  for (const auto& item : due) {
    // Checked just before the call, so an action can still cancel a later one of the same batch.
    if (!item->cancelled) item->action();
  }
  // Drops cancelled items that are not yet due, releasing what their actions captured.
  std::erase_if(items_, [](const auto& item) { return item->cancelled; });
}

std::size_t FrameScheduler::PendingCount() const {
  return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(),
                                                [](const auto& item) { return !item->cancelled; }));
}

std::shared_ptr<FrameScheduler> MainThreadScheduler() {
  // Engine real time, so that a manual clock makes timers deterministic.
  static const auto scheduler = std::make_shared<FrameScheduler>([] { return Time::RealNow(); });
  return scheduler;
}

Observable<Unit> Timer(double delaySeconds, std::shared_ptr<Scheduler> scheduler) {
  return Observable<Unit>([delaySeconds, scheduler](Observer<Unit> observer) {
    return scheduler->Schedule(delaySeconds, [observer] {
      observer.OnNext(Unit{});
      observer.OnCompleted();
    });
  });
}

namespace {

// One tick of an interval; each tick schedules the next and keeps its cancellation.
struct IntervalState : std::enable_shared_from_this<IntervalState> {
  double period;
  std::shared_ptr<Scheduler> scheduler;
  Observer<std::int64_t> observer;
  std::int64_t count = 0;
  Subscription next;

  void ScheduleNext() {
    // A weak reference, so a pending tick does not keep the interval alive; the Subscription
    // returned by Interval does.
    next = scheduler->Schedule(period, [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->Tick();
    });
  }
  void Tick() {
    const auto value = count++;
    // Scheduled before the value is delivered, so an observer that disposes the interval in OnNext
    // cancels the next tick too. The period counts from the current time: with period 1.0, a tick
    // run at 1.3 makes the next due at 2.3.
    ScheduleNext();
    observer.OnNext(value);
  }
};

}  // namespace

Observable<std::int64_t> Interval(double periodSeconds, std::shared_ptr<Scheduler> scheduler) {
  return Observable<std::int64_t>([periodSeconds, scheduler](Observer<std::int64_t> observer) {
    auto state = std::make_shared<IntervalState>();
    state->period = periodSeconds;
    state->scheduler = scheduler;
    state->observer = std::move(observer);
    state->ScheduleNext();
    return Subscription::From([state] { state->next.Dispose(); });
  });
}

}  // namespace bp::rx
