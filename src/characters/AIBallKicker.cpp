/*
 * Waits in real time after a kick, then asks a spawner, if found, for a ball.
 */
#include "characters/AIBallKicker.h"

#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/Find.h"

bp::Routine AIBallKicker::AfterTheShot() {
  co_await bp::WaitRealSeconds(kNewBallSeconds);
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) spawner->GetNewBall();
}
