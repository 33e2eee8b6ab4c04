/*
 * Keeps a scene's objects in one flat owning list, while parentage lives in their transforms. An
 * object enters by creation or by a move from another scene, and gets the next value of one
 * counter shared by all scenes. It leaves by a move or by release, which frees it.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace bp {
namespace {

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) CollectSubtree(child->Object(), out);
}

// Only ever increases, so a scene's list, appended to and erased from in place, stays in
// this order.
std::uint64_t lastPlace = 0;

}  // namespace

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
  GameObject& object = *objects_.back();
  object.placeInScene_ = ++lastPlace;
  // Passing false keeps the local values, so the new object starts at its parent's pose.
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (!object->GetTransform().Parent()) roots.push_back(object.get());
  }
  return roots;
}

void Scene::MoveObjectTo(GameObject& object, Scene& destination) {
  std::vector<GameObject*> moving;
  CollectSubtree(object, moving);
  const std::unordered_set<GameObject*> set(moving.begin(), moving.end());
  // The stable split keeps both groups in order: with B and D moving, A B C D becomes A C, then B
  // D. Fresh places then keep the destination's list ascending too.
  auto split = std::stable_partition(objects_.begin(), objects_.end(),
                                     [&](const auto& o) { return !set.contains(o.get()); });
  for (auto it = split; it != objects_.end(); ++it) {
    (*it)->scene_ = &destination;
    (*it)->placeInScene_ = ++lastPlace;
    destination.objects_.push_back(std::move(*it));
  }
  objects_.erase(split, objects_.end());
  Engine::Get().Lookups().ObjectsMoved();
}

// Erasing the owning pointers destroys the objects, so the caller's pointers dangle afterwards.
void Scene::Release(const std::vector<GameObject*>& objects) {
  const std::unordered_set<GameObject*> set(objects.begin(), objects.end());
  std::erase_if(objects_, [&](const auto& o) { return set.contains(o.get()); });
}

}  // namespace bp
