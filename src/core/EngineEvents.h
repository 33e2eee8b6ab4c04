#pragma once
// The engine's scene-loaded notification as a stream.

#include <utility>

#include "platform/engine/SceneManager.h"
#include "platform/rx/Observable.h"

namespace Core::Rx {

using SceneLoad = std::pair<bp::Scene*, bp::LoadSceneMode>;

class EngineEvents {
 public:
  // Emits (scene, load mode) each time the current engine finishes loading a scene. The
  // stream never ends by itself; it goes quiet when the engine is destroyed.
  static bp::rx::Observable<SceneLoad> SceneLoadedObservable();
};

}  // namespace Core::Rx
