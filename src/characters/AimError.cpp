#include "characters/AimError.h"

float AimErrorX(const AimErrorInputs& in) {
  const float m = in.difficultyMultiplier;
  const float t = (in.mapLength - 5.0f) / 5.0f;
  float d = 2.0f / m - m * static_cast<float>(in.killsThisRound) -
            2.0f * static_cast<float>(in.reviveCount) + (in.shootingTimer / t * 2.5f) / m;
  if (in.struggling) d -= 2.0f;
  // Exactly 0 would divide by zero; it joins the capped negative side.
  const float divisor = d <= 0.0f ? 1.0f : d;
  const float side = in.towardsPlusX ? 1.0f : -1.0f;
  return (in.offsetY - in.mapLength / 60.0f) / (divisor * side);
}
