#pragma once
// Templates are builder functions that fill in a fresh root object (components, children).
// Instantiate builds one like a scene: every OnCreate of the template runs after the
// builder returns, in execution order.

#include <functional>

#include "platform/math/Math.h"

namespace bp {

class GameObject;
class Transform;
class Scene;

using Template = std::function<void(GameObject& root)>;

// Under `parent` (world pose given), or a root of the active scene.
GameObject& Instantiate(const Template& build, Vec3 position = Vec3(0.0f),
                        Quat rotation = IdentityRotation(), Transform* parent = nullptr);
// A root of a given scene.
GameObject& InstantiateIn(Scene& scene, const Template& build, Vec3 position = Vec3(0.0f),
                          Quat rotation = IdentityRotation());

}  // namespace bp
