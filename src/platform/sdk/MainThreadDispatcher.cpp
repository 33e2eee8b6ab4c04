/*
 * Keeps a list of callbacks with due times and runs the due ones before each frame.
 */
#include "platform/sdk/MainThreadDispatcher.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace bp::sdk {

void MainThreadDispatcher::PostAfter(double realSeconds, std::function<void()> callback) {
  pending_.push_back({Time::RealNow() + realSeconds, std::move(callback)});
}

void MainThreadDispatcher::BeforeFrame() {
  // Callbacks posted while these run wait for a later frame; posting order is kept.
  const double now = Time::RealNow();
  std::vector<Pending> due;
  // Due callbacks leave `pending_` before the first one runs, since a callback may post and so
  // reallocate the vector. With entries due at 5, 1 and 3 and `now` at 3, those of 1 and 3 run and
  // 5 stays.
  auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                      [now](const Pending& p) { return p.due <= now; });
  std::move(pending_.begin(), notDue, std::back_inserter(due));
  pending_.erase(pending_.begin(), notDue);
  for (auto& entry : due) entry.callback();
}

MainThreadDispatcher& MainThreadDispatcher::Get() {
  Engine& engine = Engine::Get();
  if (auto* dispatcher = engine.Service<MainThreadDispatcher>()) return *dispatcher;
  return engine.AddService<MainThreadDispatcher>();
}

}  // namespace bp::sdk
