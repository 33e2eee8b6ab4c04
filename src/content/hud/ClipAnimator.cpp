/*
 * Runs a named clip on each trigger and, when disabled, kills the tweens keyed to its object and
 * all its descendants.
 */
#include "content/hud/ClipAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"

namespace content::hud {

namespace {

void KillTweensBelow(bp::GameObject& object) {
  bp::tween::Tweens().Kill(bp::tween::KeyOf(object));
  for (bp::Transform* child : object.GetTransform().Children()) KillTweensBelow(child->Object());
}

}  // namespace

void ClipAnimator::OnDisable() {
  KillTweensBelow(Owner());
}

void ClipAnimator::SetTrigger(std::string_view name) {
  const auto clip = clips.find(name);
  // An unknown name is ignored and leaves lastTrigger as it was.
  if (clip == clips.end()) return;
  lastTrigger = std::string(name);
  clip->second();
}

}  // namespace content::hud
