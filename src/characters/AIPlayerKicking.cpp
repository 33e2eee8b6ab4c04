// The AI player in the ball levels: a kicked ball is gone from the spot, so after each kick
// the next one is put there a moment later, and the aim goes on with it.

#include "characters/AIPlayer.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/Find.h"

namespace {
constexpr float kNewBallSeconds = 0.1f;  // real time
}  // namespace

bp::Routine AIPlayer::TakeTheNextBall() {
  co_await bp::WaitRealSeconds(kNewBallSeconds);
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) spawner->GetNewBall();
}
