#pragma once
// The round's phase machine: Initial -> Bottle -> Shooting or Running. Entering a state
// switches camera, UI and the main player through the minigame manager; the entry runs
// inside the firing call, so a trigger returns only once the switch is done.

#include <string_view>

#include "platform/fsm/StateMachine.h"

namespace Core::StateManagement {

enum class InGameStates { Initial = 0, Bottle = 1, Shooting = 2, Running = 3 };
enum class InGameTriggers { BottleSpin = 0, Hit = 1, Run = 2 };

std::string_view ToString(InGameStates state);
std::string_view ToString(InGameTriggers trigger);

class InGameStateMachine {
 public:
  using Machine = bp::fsm::StateMachine<InGameStates, InGameTriggers>;

  InGameStateMachine();
  InGameStateMachine(const InGameStateMachine&) = delete;
  InGameStateMachine& operator=(const InGameStateMachine&) = delete;

  // False (with a logged error) when the current state does not permit it.
  bool Trigger(InGameTriggers trigger) { return StateMachine.Fire(trigger); }

  Machine StateMachine{InGameStates::Initial, "InGameStateMachine"};
};

struct StateMachineContainer {
  Core::StateManagement::InGameStateMachine* InGameStateMachine = nullptr;
};

}  // namespace Core::StateManagement
