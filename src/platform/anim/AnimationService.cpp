/*
 * Holds references to animators and steps the active ones by the frame's delta. Animators add
 * themselves in OnEnable and remove themselves in OnDisable, which can happen while Animate is
 * looping, so an animator added mid-pass first moves on the next frame.
 */
#include "platform/anim/AnimationService.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"

namespace bp {

AnimationService& AnimationService::Instance() {
  Engine& engine = Engine::Get();
  if (AnimationService* service = engine.Service<AnimationService>()) return *service;
  return engine.AddService<AnimationService>();
}

void AnimationService::Animate() {
  // A copy: an animation event may enable, disable or destroy animators.
  const std::vector<Ref<Animator>> animators = animators_;
  const float delta = Time::Delta();
  for (const Ref<Animator>& ref : animators) {
    if (Animator* animator = ref.Get(); animator && animator->IsActiveAndEnabled()) {
      animator->Update(delta);
    }
  }
}

void AnimationService::Add(Animator& animator) {
  // A second entry would advance the animator twice per frame.
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
    animators_.emplace_back(&animator);
  }
}

void AnimationService::Remove(Animator& animator) {
  // Also drops entries whose animator is gone.
  std::erase_if(animators_,
                [&animator](const Ref<Animator>& ref) { return !ref || ref.Get() == &animator; });
}

}  // namespace bp
