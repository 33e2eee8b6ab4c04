/*
 * Declares which trigger leads from which state to which, and attaches the minigame manager's work
 * to the states that need it. Shooting and Running never lead to each other: both go back through
 * Bottle, and nothing returns to Initial. The text names serve the transition log.
 */
#include "tournament/InGameStateMachine.h"

#include "core/DependencyHolder.h"
#include "platform/engine/Log.h"
#include "tournament/MinigameManager.h"

namespace Core::StateManagement {

std::string_view ToString(InGameStates state) {
  switch (state) {
    case InGameStates::Initial:
      return "Initial";
    case InGameStates::Bottle:
      return "Bottle";
    case InGameStates::Shooting:
      return "Shooting";
    case InGameStates::Running:
      return "Running";
  }
  return "Unknown";
}

std::string_view ToString(InGameTriggers trigger) {
  switch (trigger) {
    case InGameTriggers::BottleSpin:
      return "BottleSpin";
    case InGameTriggers::Hit:
      return "Hit";
    case InGameTriggers::Run:
      return "Run";
  }
  return "Unknown";
}

namespace {

// Entry actions find the manager at the moment they run: the machine outlives nothing,
// but the holder is refreshed per scene load.
template <typename Action>
auto OnMinigameManager(Action action) {
  // The action is captured by value because the machine keeps the returned callable long after
  // this function ends. With no holder or manager the state still changes and only the entry work
  // is skipped.
  return [action] {
    auto* holder = DependencyHolder::Instance();
    auto* manager = holder ? holder->MinigameManager() : nullptr;
    if (manager) action(*manager);
  };
}

}  // namespace

InGameStateMachine::InGameStateMachine() {
  using MainGame::Management::MinigameManager;
  StateMachine.Configure(InGameStates::Initial)
      .Permit(InGameTriggers::BottleSpin, InGameStates::Bottle);
  StateMachine.Configure(InGameStates::Bottle)
      .Permit(InGameTriggers::Hit, InGameStates::Shooting)
      .Permit(InGameTriggers::Run, InGameStates::Running)
      .OnEntry(OnMinigameManager([](MinigameManager& m) { m.OnStartBottleSpinning(); }));
  // Hit is not permitted here, so a second one is refused until BottleSpin has led back to Bottle.
  // A usual path is Bottle, Hit to Shooting, BottleSpin to Bottle, Run to Running.
  StateMachine.Configure(InGameStates::Shooting)
      .Permit(InGameTriggers::BottleSpin, InGameStates::Bottle)
      .OnEntry(OnMinigameManager([](MinigameManager& m) { m.OnStartHitting(); }));
  StateMachine.Configure(InGameStates::Running)
      .Permit(InGameTriggers::BottleSpin, InGameStates::Bottle)
      .OnEntry(OnMinigameManager([](MinigameManager& m) { m.OnStartRunning(); }));
  StateMachine.OnTransitioned([](const Machine::TransitionType& t) {
    bp::Log::Info("InGameStateMachine: {} => {}", ToString(t.source), ToString(t.destination));
  });
}

}  // namespace Core::StateManagement
