/*
 * Makes a fresh object in a scene, poses it and runs the caller's builder on it, all between the
 * registry's BeginBuild and EndBuild; the public functions differ in how they choose scene and
 * parent.
 */
#include "platform/engine/Instantiate.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace bp {
namespace {

GameObject& Build(Scene& scene, const Template& build, Vec3 position, Quat rotation,
                  Transform* parent) {
  ComponentRegistry& registry = Engine::Get().Components();
  registry.BeginBuild();
  GameObject& root = scene.CreateObject("Object", parent);
  root.GetTransform().SetPositionAndRotation(position, rotation);
  // Parent and pose are already set here, so the builder can read them.
  build(root);
  registry.EndBuild();
  return root;
}

}  // namespace

GameObject& Instantiate(const Template& build, Vec3 position, Quat rotation, Transform* parent) {
  // A given parent decides the scene, whichever scene is active.
  Scene& scene = parent ? parent->Object().GetScene() : Engine::Get().Scenes().ActiveScene();
  return Build(scene, build, position, rotation, parent);
}

GameObject& InstantiateIn(Scene& scene, const Template& build, Vec3 position, Quat rotation) {
  return Build(scene, build, position, rotation, nullptr);
}

}  // namespace bp
