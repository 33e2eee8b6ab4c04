#pragma once
// Tweens of a game object's transform. Each is bound to the object: it carries the
// object's key (for Kill) and ends silently once the object is destroyed.

#include "platform/engine/GameObject.h"
#include "platform/math/Math.h"
#include "platform/tween/TweenManager.h"

namespace bp::tween {

TweenHandle MoveTo(TweenManager& tweens, Ref<GameObject> object, Vec3 worldPosition, float seconds);
TweenHandle MoveLocalTo(TweenManager& tweens, Ref<GameObject> object, Vec3 localPosition,
                        float seconds);
// Turns the shortest way to the world rotation of the Euler angles (degrees).
TweenHandle RotateTo(TweenManager& tweens, Ref<GameObject> object, Vec3 eulerAngles, float seconds);
TweenHandle RotateLocalTo(TweenManager& tweens, Ref<GameObject> object, Vec3 eulerAngles,
                          float seconds);
TweenHandle ScaleTo(TweenManager& tweens, Ref<GameObject> object, Vec3 localScale, float seconds);
TweenHandle ScaleTo(TweenManager& tweens, Ref<GameObject> object, float uniformScale,
                    float seconds);

// The key that Kill takes to end every tween on the object.
inline TargetKey KeyOf(const GameObject& object) {
  return KeyOf(object.Id());
}

}  // namespace bp::tween
