#pragma once
// An opponent, seats 1 to 9. For now it offers what the round cycle needs: identity and
// seat placement from the roster, running towards the finish through its character
// controller, death (which eliminates it from the roster) and the stop operations. The
// shooter's routine and path navigation come with their own components.

#include "characters/BasePlayer.h"
#include "platform/engine/Event.h"

class AIPlayer final : public BasePlayer {
 public:
  void OnStart() override;
  void OnFrame() override;

  void Reset() override;
  void Die() override;
  void EquipIdentity() override;
  void StartRunning() override;
  void StopHitting() override;
  void StopRunning() override;

  void OnFinishCrossed();
  float MovementSpeed() const { return movementSpeed_; }

  // Raised once when a death is accepted, after the roster has been told; the round flow
  // listens (AI died).
  bp::Event<AIPlayer&> Died;

 private:
  void RefreshMovementSpeed();

  float movementSpeed_ = 0.0f;
};
