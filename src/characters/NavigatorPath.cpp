/*
 * Hands out random lanes without repeats by keeping one taken flag per path, index for index.
 * After paths changes size, RefreshPathStates must run to match the flags, which frees every lane.
 */
#include "characters/NavigatorPath.h"

#include "core/RandomChoice.h"

void NavigatorPathHolder::OnCreate() {
  RefreshPathStates();
}

void NavigatorPathHolder::RefreshPathStates() {
  pathOccupationStates.assign(paths.size(), false);
}

NavigatorPath* NavigatorPathHolder::GetRandomUnoccupiedPath() {
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < pathOccupationStates.size(); ++i) {
    if (!pathOccupationStates[i]) free.push_back(i);
  }
  if (free.empty()) return nullptr;
  const std::size_t chosen = Core::Utils::tamsel::ListExtensions::GetRandom(free);
  pathOccupationStates[chosen] = true;
  return paths[chosen].Get();
}
