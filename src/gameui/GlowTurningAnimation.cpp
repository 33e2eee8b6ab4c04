/*
 * Starts two endless animations on one object, a turn and a pulse. They do not disturb each other,
 * as one writes the rotation and the other the scale. Both are bound to the object and also held
 * as handles, through which disabling stops them.
 */
#include "gameui/GlowTurningAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"

void GlowTurningAnimation::OnCreate() {
  auto& tweens = bp::tween::Tweens();
  const bp::Ref<bp::GameObject> glow(&Owner());
  // An angle of its own, so that the turn goes on past 360 degrees instead of the short way.
  const bp::Quat start = GetTransform().LocalRotation();
  // Each loop runs from 0 to 360 degrees, which is the same pose, so with linear easing the
  // restart shows no jump.
  turn_ = tweens
              .To<float>([] { return 0.0f; },
                         [glow, start](const float& degrees) {
                           if (auto* live = glow.Get()) {
                             live->GetTransform().SetLocalRotation(
                                 start * bp::AngleAxis(degrees, bp::axis::Forward));
                           }
                         },
                         360.0f, kTurnSeconds)
              .SetEase(bp::tween::Ease::Linear)
              .SetLoops(-1)
              .BindTo(glow);
  // The first step shrinks from this size and the second returns to it, so the loop closes
  // smoothly.
  GetTransform().SetLocalScale(bp::Vec3(kLargeScale));
  pulse_ = tweens.CreateSequence();
  pulse_.Append(bp::tween::ScaleTo(tweens, glow, kSmallScale, kPulseSeconds))
      .Append(bp::tween::ScaleTo(tweens, glow, kLargeScale, kPulseSeconds))
      .SetLoops(-1)
      .BindTo(glow);
}

void GlowTurningAnimation::OnDisable() {
  pulse_.Kill();
  turn_.Kill();
  bp::tween::Tweens().Kill(bp::tween::KeyOf(Owner()));
}
