#pragma once
// Ticks every enabled animator once per frame in the engine's Animate phase (after the
// game's frame callbacks and routines, before late-frame followers read the poses).

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace bp {

class Animator;

class AnimationService final : public EngineService {
 public:
  // The engine's service, added on first use.
  static AnimationService& Instance();

  void Animate() override;
  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace bp
