#pragma once
// The live components by the types they are looked up as, so that a lookup by type costs
// what it finds instead of a cast on every component of every scene. A type gets its list
// the first time it is asked for (one walk of the loaded scenes); from then on attaching
// and destroying keep it. Lists are in lookup order: scenes in load order with the
// persistent scene last, then the object's place in its scene, then attach order.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace bp {

class Component;

class ComponentIndex {
 public:
  // The components that are a T (a derived type or a cross-cast counts), being destroyed
  // excluded, inactive objects included, in lookup order.
  template <typename T>
  const std::vector<Component*>& Of() {
    return ListOf(typeid(T),
                  [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }

  void Attached(Component& component);
  void Removed(Component& component);
  // Objects changed scenes: their place in the lookup order changed.
  void ObjectsMoved();

  // Changes with everything that can change what a lookup by type, tag or activity sees
  // (attach, destroy, activation, enabling, tag, parent); unique across engines, so a
  // cached answer never outlives its engine.
  std::uint64_t Generation() const { return generation_; }
  void Touch();

 private:
  using Matches = bool (*)(const Component&);
  struct List {
    Matches matches;
    std::vector<Component*> members;
    bool sorted = true;
  };
  // The lists a concrete type belongs to, checked against the first `checked` lists.
  struct ConcreteType {
    std::vector<List*> lists;
    std::size_t checked = 0;
  };

  const std::vector<Component*>& ListOf(std::type_index type, Matches matches);
  ConcreteType& Classify(const Component& component);
  static bool LookupBefore(const Component* a, const Component* b);
  static void Insert(List& list, Component& component);

  std::vector<std::unique_ptr<List>> lists_;  // in the order types were first asked for
  std::unordered_map<std::type_index, List*> byType_;
  std::unordered_map<std::type_index, ConcreteType> concrete_;
  std::uint64_t generation_ = 0;
};

}  // namespace bp
