/*
 * Moves an executor's object into the persistent scene on request; a later false leaves it there
 * and only logs a warning.
 */
#include "core/ExecutorBehavior.h"

#include "platform/engine/Log.h"

namespace Orbelin::Common::Singleton {

void ExecutorBehavior::SetDontDestroyOnLoad(bool value) {
  bp::SceneManager& scenes = bp::Engine::Get().Scenes();
  if (value) {
    scenes.MarkPersistent(Owner());
  } else if (scenes.IsPersistent(Owner())) {
    bp::Log::Warning(
        "Object already set to not destroy on load. This cannot be undone (you can destroy the "
        "object instead).");
  }
  // Keeps the last value asked for, not whether the object is persistent.
  _dontDestroyOnLoad = value;
}

}  // namespace Orbelin::Common::Singleton
