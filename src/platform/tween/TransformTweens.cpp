/*
 * Builds tweens for a game object's position, rotation and scale. Each public function supplies a
 * target value and a matching getter and setter; TransformTween wraps them with a check that the
 * object is still alive, starts the tween and binds it to the object.
 */
#include "platform/tween/TransformTweens.h"

namespace bp::tween {
namespace {

// Reads and writes through the handle, so nothing touches a destroyed object even
// between the link check and the call.
template <typename V, typename Get, typename Set>
TweenHandle TransformTween(TweenManager& tweens, Ref<GameObject> object, V end, float seconds,
                           Get get, Set set) {
  // Captures by value, because the tween calls this after TransformTween has returned. A destroyed
  // object yields a default V instead of a read.
  auto getter = [object, get]() -> V {
    GameObject* live = object.Get();
    return live ? get(live->GetTransform()) : V{};
  };
  auto setter = [object, set](const V& value) {
    if (GameObject* live = object.Get()) set(live->GetTransform(), value);
  };
  return tweens.To<V>(getter, setter, end, seconds).BindTo(object);
}

}  // namespace

TweenHandle MoveTo(TweenManager& tweens, Ref<GameObject> object, Vec3 worldPosition,
                   float seconds) {
  // Getter and setter must use the same space; mixing world and local would start the tween from a
  // value that does not match its target.
  return TransformTween(
      tweens, object, worldPosition, seconds, [](Transform& t) { return t.Position(); },
      [](Transform& t, const Vec3& v) { t.SetPosition(v); });
}

TweenHandle MoveLocalTo(TweenManager& tweens, Ref<GameObject> object, Vec3 localPosition,
                        float seconds) {
  return TransformTween(
      tweens, object, localPosition, seconds, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); });
}

TweenHandle RotateTo(TweenManager& tweens, Ref<GameObject> object, Vec3 eulerAngles,
                     float seconds) {
  // The angles are converted once, here, so the tween runs between two quaternions and not on
  // three separate angles.
  return TransformTween(
      tweens, object, Euler(eulerAngles), seconds, [](Transform& t) { return t.Rotation(); },
      [](Transform& t, const Quat& q) { t.SetRotation(q); });
}

TweenHandle RotateLocalTo(TweenManager& tweens, Ref<GameObject> object, Vec3 eulerAngles,
                          float seconds) {
  return TransformTween(
      tweens, object, Euler(eulerAngles), seconds, [](Transform& t) { return t.LocalRotation(); },
      [](Transform& t, const Quat& q) { t.SetLocalRotation(q); });
}

TweenHandle ScaleTo(TweenManager& tweens, Ref<GameObject> object, Vec3 localScale, float seconds) {
  return TransformTween(
      tweens, object, localScale, seconds, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, const Vec3& v) { t.SetLocalScale(v); });
}

TweenHandle ScaleTo(TweenManager& tweens, Ref<GameObject> object, float uniformScale,
                    float seconds) {
  // Passes through the vector overload, so both forms share one getter and setter.
  return ScaleTo(tweens, object, Vec3(uniformScale), seconds);
}

}  // namespace bp::tween
