#pragma once
// The user's character, seat 0. For now it offers what the round cycle needs: identity,
// seat placement, running towards the finish through its character controller, death and
// the stop operations. Hitting and running behaviours come with their own components.

#include "characters/BasePlayer.h"
#include "platform/engine/Event.h"

class MainPlayer final : public BasePlayer {
 public:
  static constexpr const char* kYouSuffix = " <size=-5>(You)</size>";

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Reset() override;
  void Die() override;
  void EquipIdentity() override;
  void StartRunning() override;
  void StartHitting() override;
  void StopHitting() override;
  void StopRunning() override;

  // Identity 0 from the level data, shown again.
  void UpdateIdentity();
  // The finish line reached while an AI shoots: safe for the round.
  void OnFinishCrossed();

  // Raised once when a death is accepted; the round flow listens (round lost).
  bp::Event<> Died;
};
