/*
 * Stores boolean flags in two levels, first by scene and then by argument. Writing creates missing
 * entries, while reading throws at whichever level has none, so a flag must be set before it is
 * read.
 */
#include "core/SceneArgumentHolder.h"

#include <stdexcept>
#include <string>

namespace Core::SceneManagement {

const char* ToString(Scenes scene) {
  switch (scene) {
    case Scenes::Boot:
      return "Boot";
    case Scenes::Main:
      return "Main";
    case Scenes::Menu:
      return "Menu";
  }
  return "Unknown";
}

bool ArgumentCollection::GetValue(SceneArgument key) const {
  // Uses find because operator[] would insert a false entry and hide that the flag was never set.
  auto found = arguments.find(key);
  if (found == arguments.end()) {
    throw std::out_of_range("Scene argument " + std::to_string(static_cast<int>(key)) +
                            " was never set");
  }
  return found->second;
}

void SceneArgumentHolder::SetValue(Scenes scene, SceneArgument key, bool value) {
  sceneArguments[scene].SetValue(key, value);
}

bool SceneArgumentHolder::GetValue(Scenes scene, SceneArgument key) const {
  auto found = sceneArguments.find(scene);
  if (found == sceneArguments.end()) {
    throw std::out_of_range(std::string("No scene arguments for ") + ToString(scene));
  }
  return found->second.GetValue(key);
}

}  // namespace Core::SceneManagement
