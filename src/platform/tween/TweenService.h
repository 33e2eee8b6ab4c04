#pragma once
// The tween manager as an engine service: ticked in the frame's animation phase (after
// routines, before late-frame followers) with the frame's scaled and real time.

#include "platform/engine/Engine.h"
#include "platform/tween/TweenManager.h"

namespace bp::tween {

class TweenService final : public EngineService {
 public:
  TweenManager& Tweens() { return tweens_; }
  void Animate() override;

 private:
  TweenManager tweens_;
};

// The current engine's tween manager; the service is added on first use.
TweenManager& Tweens();

}  // namespace bp::tween
