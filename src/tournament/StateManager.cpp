/*
 * Builds the link between the round's code and its phase machine: on creation the manager
 * publishes its own machine in StateMachines, and the trigger functions reach it there through the
 * singleton instance. A trigger fired without a live manager is logged and refused.
 */
#include "tournament/StateManager.h"

#include "platform/engine/Log.h"

namespace Core::StateManagement {

void StateManager::OnCreate() {
  ComponentSingleton::OnCreate();
  // A borrowed pointer: machine_ keeps ownership, so it is valid no longer than this manager.
  StateMachines.InGameStateMachine = machine_.get();
}

namespace Triggers {
namespace {

bool Fire(InGameTriggers trigger) {
  auto* manager = StateManager::Instance();
  if (!manager || !manager->StateMachines.InGameStateMachine) {
    bp::Log::Error("[TriggersInGame] No state manager to fire {}", ToString(trigger));
    return false;
  }
  return manager->StateMachines.InGameStateMachine->Trigger(trigger);
}

}  // namespace

bool TriggersInGame::StartBottleSpinning() {
  return Fire(InGameTriggers::BottleSpin);
}
bool TriggersInGame::StartHitting() {
  return Fire(InGameTriggers::Hit);
}
bool TriggersInGame::StartRunning() {
  return Fire(InGameTriggers::Run);
}

}  // namespace Triggers
}  // namespace Core::StateManagement
