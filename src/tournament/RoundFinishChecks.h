#pragma once
// How a round is decided by kills and crossings: the handler of a dead AI player, the one
// of a crossing of the finish line, the common ending once the runners are through, and the
// watchdog that polls a round the main player shoots for runners through and ammunition
// out. Owned by the round's tournament controller, which runs the watchdog; every
// handler returns at once once the round was decided.

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class AIPlayer;
class DependencyHolder;
class MainPlayer;
class RoundAnalytics;
class RoundCycle;
class UIManager;
namespace bp {
class Component;
}

class RoundFinishChecks {
 public:
  // `host` runs the watchdog; it is the owner of the cycle and of this.
  RoundFinishChecks(RoundCycle& cycle, const RoundAnalytics& analytics, bp::Component& host)
      : cycle_(cycle), analytics_(analytics), host_(host) {}

  void Connect(const DependencyHolder& holder);

  void OnAIDied(AIPlayer& ai);
  void OnFinishCrossed();
  void NoOneShot();
  // The watchdog, once per round: a second start while it runs does nothing.
  void StartTheFinishCheck();
  // After infinite ammunition was granted: the watchdog again, at once.
  void RestartTheFinishCheck();
  void StopTheFinishCheck();

  static constexpr float kFinishCheckDelay = 3.0f;
  static constexpr float kFinishCheckInterval = 2.0f;
  static constexpr int kFinishCheckPolls = 1000;
  // Real seconds the watchdog lets a last bullet land before it calls the run-out.
  static constexpr float kAmmoCheckGrace = 1.0f;

 private:
  bp::Routine FinishCheck(float startDelay);
  int MainPlayerAmmo() const;

  RoundCycle& cycle_;
  const RoundAnalytics& analytics_;
  bp::Component& host_;
  bp::Ref<MainPlayer> mainPlayer_;
  bp::Ref<UIManager> ui_;
  bp::RoutineHandle finishCheck_;
};
