#pragma once
// Runs the main-thread scheduler's due timers once per frame, after the routines.

#include "platform/engine/Engine.h"

namespace bp::rx {

class SchedulerService final : public EngineService {
 public:
  void Animate() override;
  // Adds the service to the current engine unless it is there.
  static void Install();
};

}  // namespace bp::rx
