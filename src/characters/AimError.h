#pragma once
// How far beside its goal an AI shooter aims a tool (a ball, an egg): large while it has
// just begun and after kills or revives, shrinking the longer it has been shooting.

struct AimErrorInputs {
  float offsetY = 0.0f;        // the aim offset's height, metres
  float mapLength = 35.0f;     // metres
  float shootingTimer = 0.0f;  // seconds as the shooter
  int killsThisRound = 0;      // the tournament's AI kills in this round
  int reviveCount = 0;         // the tournament's revives
  float difficultyMultiplier = 1.0f;
  bool struggling = false;   // early tournaments, lost before, never revived
  bool towardsPlusX = true;  // the side drawn for this frame
};

// The sideways error along X. The distance term at or below 0 divides by 1, not by it.
float AimErrorX(const AimErrorInputs& in);
