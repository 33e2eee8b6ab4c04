/*
 * Keeps a list of service types, each with a way to find it and the result of the last refresh.
 * Track only records the finder; Found returns null until RefreshDependencies has run it.
 */
#include "core/DependencyHolder.h"

#include <algorithm>

#include "platform/engine/Assert.h"

void DependencyHolder::RefreshDependencies() {
  for (Dependency& dependency : dependencies_) dependency.found = dependency.find();
  // Raised after the whole loop, so listeners never read a mix of old and new services.
  OnRefresh.Invoke();
}

void DependencyHolder::Track(const std::type_info& type, std::function<bp::Component*()> find) {
  BP_ASSERT(std::none_of(dependencies_.begin(), dependencies_.end(),
                         [&](const Dependency& d) { return d.type == type; }),
            "a service is tracked once");
  dependencies_.push_back({std::type_index(type), std::move(find), nullptr});
}

bp::Component* DependencyHolder::Found(const std::type_info& type) const {
  for (const Dependency& dependency : dependencies_) {
    if (dependency.type == type) return dependency.found.Get();
  }
  return nullptr;
}
