#pragma once
// Owns the round's phase machine for one scene load; TriggersInGame fires it through the
// live instance.

#include <memory>

#include "core/ComponentSingleton.h"
#include "tournament/InGameStateMachine.h"

namespace Core::StateManagement {

class StateManager final : public Core::Utils::tamsel::ComponentSingleton<StateManager> {
 public:
  void OnCreate() override;

  StateMachineContainer StateMachines;
  Core::StateManagement::InGameStateMachine& InGameStateMachine() { return *machine_; }

 private:
  std::unique_ptr<Core::StateManagement::InGameStateMachine> machine_ =
      std::make_unique<Core::StateManagement::InGameStateMachine>();
};

namespace Triggers {

// Each fires one trigger on the live state manager's machine; false when there is no
// state manager or the trigger is refused.
class TriggersInGame {
 public:
  static bool StartBottleSpinning();
  static bool StartHitting();
  static bool StartRunning();
};

}  // namespace Triggers
}  // namespace Core::StateManagement
