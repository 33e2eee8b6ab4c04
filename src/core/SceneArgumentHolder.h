#pragma once
// Flags handed from one scene to the next, alive for the whole run.

#include <map>

#include "core/Singleton.h"

namespace Core::SceneManagement {

enum class Scenes { Boot = 0, Main = 1, Menu = 2 };
const char* ToString(Scenes scene);

enum class SceneArgument { isGameWon = 0 };

class ArgumentCollection {
 public:
  // std::out_of_range when the key was never set.
  bool GetValue(SceneArgument key) const;
  void SetValue(SceneArgument key, bool value) { arguments[key] = value; }

  std::map<SceneArgument, bool> arguments;
};

class SceneArgumentHolder final
    : public Orbelin::Common::Singleton::Singleton<SceneArgumentHolder> {
 public:
  void SetValue(Scenes scene, SceneArgument key, bool value);
  // std::out_of_range when the scene or the key has no entry.
  bool GetValue(Scenes scene, SceneArgument key) const;

  std::map<Scenes, ArgumentCollection> sceneArguments;
};

}  // namespace Core::SceneManagement
