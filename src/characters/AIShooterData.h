#pragma once
// What an AI player knows as the round's shooter. The AI player holds it, and a test can
// script a plan there; its shooting roles read and write it and know no more of the AI
// player than this and its body.

#include <vector>

#include "platform/engine/Object.h"
#include "platform/math/Math.h"

class BasePlayer;
class IShootable;
class MainPlayer;
class Rifle;

struct AIShooterData {
  // One target drawn for a planned shot: the main player less often the more he has died
  // or been revived, else one of the opponents; null when no one is left to aim at. A tool
  // is aimed only at those who can still be hit.
  BasePlayer* ChooseTarget(bool onlyThoseWhoCanDie = false) const;
  // The main player among the targets; null once he is gone.
  MainPlayer* MainTarget() const;

  // Whom it may aim at (captured when it became the shooter), the plan and the targets of
  // its shots.
  std::vector<bp::Ref<BasePlayer>> targets;
  std::vector<bp::Vec3> shootingData;
  std::vector<bp::Ref<BasePlayer>> targetData;
  int dieOrReviveCount = 0;
  int shootCount = 0;
  float shootingTimer = 0.0f;
  // The gun model this AI shoots with, taken from its weapon holder when it shoots.
  bp::Ref<Rifle> rifle;

  // Aiming a tool (a ball, the egg nest): seconds per shot (from the identity), the
  // smoothing rate of the aim point per second, the target and the aim point of the last
  // frame, and the factor in the aim error.
  float shootingInterval = 0.5f;
  float aimSpeed = 50.0f;
  bp::Ref<BasePlayer> aimTarget;
  bp::Ref<BasePlayer> prevTarget;
  bp::Vec3 prevAimPos{0.0f};
  float difficultyMultiplier = 1.0f;
};

namespace AIShooterRound {

// The tool on the round's prank tool or among its children; null when there is none (the
// gun lying in the rifle rounds, a ball level before its balls can be kicked).
IShootable* ToolOfTheRound();
float MapLength();

}  // namespace AIShooterRound
