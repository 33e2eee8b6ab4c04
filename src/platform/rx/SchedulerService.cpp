/*
 * Lets the engine's frame callback run the shared scheduler's due actions; repeated Install calls
 * leave one service.
 */
#include "platform/rx/SchedulerService.h"

#include "platform/rx/Scheduler.h"

namespace bp::rx {

void SchedulerService::Animate() {
  MainThreadScheduler()->RunDue();
}

void SchedulerService::Install() {
  if (!Engine::Get().Service<SchedulerService>()) Engine::Get().AddService<SchedulerService>();
}

}  // namespace bp::rx
