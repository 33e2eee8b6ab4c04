#include "core/EngineEvents.h"

#include "platform/engine/Engine.h"
#include "platform/rx/Subject.h"

namespace Core::Rx {
namespace {

// One listener on the engine's notification, owned by the engine, so that subscriptions
// that outlive it (static caches) never reach into a destroyed scene manager.
class SceneLoadedRelay final : public bp::EngineService {
 public:
  explicit SceneLoadedRelay(bp::SceneManager& scenes)
      : scenes_(scenes),
        listener_(scenes.sceneLoaded.AddListener([this](bp::Scene& scene, bp::LoadSceneMode mode) {
          loaded_.OnNext({&scene, mode});
        })) {}
  ~SceneLoadedRelay() override { scenes_.sceneLoaded.RemoveListener(listener_); }
  SceneLoadedRelay(const SceneLoadedRelay&) = delete;
  SceneLoadedRelay& operator=(const SceneLoadedRelay&) = delete;

  bp::rx::Observable<SceneLoad> Loaded() const { return loaded_.AsObservable(); }

 private:
  bp::SceneManager& scenes_;
  bp::rx::Subject<SceneLoad> loaded_;
  bp::ListenerId listener_;
};

SceneLoadedRelay& Relay() {
  bp::Engine& engine = bp::Engine::Get();
  if (auto* relay = engine.Service<SceneLoadedRelay>()) return *relay;
  return engine.AddService<SceneLoadedRelay>(engine.Scenes());
}

}  // namespace

bp::rx::Observable<SceneLoad> EngineEvents::SceneLoadedObservable() {
  return bp::rx::Create<SceneLoad>([](bp::rx::Observer<SceneLoad> observer) {
    return Relay().Loaded().Subscribe(std::move(observer));
  });
}

}  // namespace Core::Rx
