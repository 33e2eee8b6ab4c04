/*
 * Answers lookups by type from per-type lists of component pointers, which the index does not own.
 * ListOf builds a list on the first request, while Classify remembers for each concrete type which
 * lists it matches, so an attach or removal edits just those. Moves between scenes mark the lists
 * unsorted, and the next ListOf call sorts the one it returns.
 */
#include "platform/engine/ComponentIndex.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace bp {
namespace {

std::uint64_t lastGeneration = 0;

// The persistent scene (handle 0) comes after every loaded scene.
std::uint64_t SceneRank(const Scene& scene) {
  return scene.Handle() == 0 ? std::numeric_limits<std::uint64_t>::max()
                             : static_cast<std::uint64_t>(scene.Handle());
}

}  // namespace

void ComponentIndex::Touch() {
  generation_ = ++lastGeneration;
}

bool ComponentIndex::LookupBefore(const Component* a, const Component* b) {
  const GameObject& objectA = a->Owner();
  const GameObject& objectB = b->Owner();
  if (&objectA != &objectB) {
    const std::uint64_t rankA = SceneRank(objectA.GetScene());
    const std::uint64_t rankB = SceneRank(objectB.GetScene());
    if (rankA != rankB) return rankA < rankB;
    return objectA.PlaceInScene() < objectB.PlaceInScene();
  }
  return a->AttachSequence() < b->AttachSequence();
}

void ComponentIndex::Insert(List& list, Component& component) {
  // An unsorted list takes the component at its end, since a binary search needs order and ListOf
  // sorts later anyway. A sorted list is searched only when the newcomer does not belong last.
  if (!list.sorted || list.members.empty() || LookupBefore(list.members.back(), &component)) {
    list.members.push_back(&component);
    return;
  }
  const auto at =
      std::upper_bound(list.members.begin(), list.members.end(), &component, LookupBefore);
  list.members.insert(at, &component);
}

ComponentIndex::ConcreteType& ComponentIndex::Classify(const Component& component) {
  ConcreteType& concrete = concrete_[typeid(component)];
  // The count resumes where the last call stopped: with 3 of 5 lists checked, only lists 3 and 4
  // are tested. This works because lists_ only grows and its lists keep their addresses.
  for (; concrete.checked < lists_.size(); ++concrete.checked) {
    List& list = *lists_[concrete.checked];
    if (list.matches(component)) concrete.lists.push_back(&list);
  }
  return concrete;
}

void ComponentIndex::Attached(Component& component) {
  Touch();
  for (List* list : Classify(component).lists) Insert(*list, component);
}

void ComponentIndex::Removed(Component& component) {
  Touch();
  for (List* list : Classify(component).lists) std::erase(list->members, &component);
}

void ComponentIndex::ObjectsMoved() {
  Touch();
  for (const auto& list : lists_) list->sorted = false;
}

const std::vector<Component*>& ComponentIndex::ListOf(std::type_index type, Matches matches) {
  auto found = byType_.find(type);
  if (found == byType_.end()) {
    // The first lookup of a type walks once; later attaches classify themselves.
    auto list = std::make_unique<List>(List{matches, {}, true});
    for (Scene* scene : Engine::Get().Scenes().LoadedScenes()) {
      for (const auto& object : scene->Objects()) {
        for (const auto& component : object->Components()) {
          if (!component->IsBeingDestroyed() && matches(*component))
            list->members.push_back(component.get());
        }
      }
    }
    lists_.push_back(std::move(list));
    found = byType_.emplace(type, lists_.back().get()).first;
  }
  List& list = *found->second;
  if (!list.sorted) {
    std::sort(list.members.begin(), list.members.end(), LookupBefore);
    list.sorted = true;
  }
  // The reference is to the live list, so attaching or removing a matching component changes it
  // under a caller that is still walking it.
  return list.members;
}

}  // namespace bp
