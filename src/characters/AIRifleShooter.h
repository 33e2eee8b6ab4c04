#pragma once
// The AI player as the shooter of a rifle round: it warns the main player of each planned
// shot through his target indicator and fires by the plan from the gun in its hands. A
// planned hit kills whether the main player dodges or not, and no one else; a dodge turns
// a miss into a fly-by over or under him.

#include <cstddef>

#include "characters/AIShooterRole.h"

struct AIShooterData;
class BasePlayer;
class MainPlayer;
struct PlannedShot;

class AIRifleShooter final : public AIShooterRole {
 public:
  AIRifleShooter(BasePlayer& body, AIShooterData& data) : body(body), data(data) {}

  // Shows the gun and puts the one on the stand away: he has taken it.
  void Prepare() override;
  bp::Routine Shoot() override;

  // The gun of the round shown in the hands, or put away.
  void SetRifleActive(bool value);

  // Seconds before the lock marker of a planned hit pops up.
  static constexpr float kLockDelay = 0.01f;

 private:
  void RefreshWeapon();
  void WarnOfShot(MainPlayer& main, std::size_t shot, int& targetState, float& waiting);
  void FireShot(MainPlayer* main, std::size_t shot);
  // Faces the shot's planned point and fires it from the gun in its hands.
  void FireFromTheGun(const PlannedShot& shot);

  BasePlayer& body;
  AIShooterData& data;
};
