#pragma once
// A component that turns each engine callback into a parameterless event of the same name,
// so that objects that are not components (data assets) can follow the frame.
//
// The engine has no gizmo, immediate-mode GUI, pre-cull, pre-render or post-render callbacks
// for components: DrawGizmosEvent, GUIEvent, PreCullEvent, PreRenderEvent and PostRenderEvent
// exist for their listeners but are never raised.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace Orbelin::Common::Singleton {

class ExecutorBehavior : public bp::Component {
 public:
  bp::Event<> StartEvent;
  bp::Event<> EnableEvent;
  bp::Event<> DisableEvent;
  bp::Event<> DestroyEvent;
  bp::Event<> FixedUpdateEvent;
  bp::Event<> UpdateEvent;
  bp::Event<> LateUpdateEvent;
  bp::Event<> ApplicationFocusEvent;
  bp::Event<> ApplicationPauseEvent;
  bp::Event<> ApplicationQuitEvent;
  bp::Event<> DrawGizmosEvent;
  bp::Event<> GUIEvent;
  bp::Event<> PostRenderEvent;
  bp::Event<> PreCullEvent;
  bp::Event<> PreRenderEvent;

  // True moves the object into the persistent scene. That cannot be undone: setting it back
  // to false logs a warning and the object stays.
  bool DontDestroyOnLoad() const { return _dontDestroyOnLoad; }
  void SetDontDestroyOnLoad(bool value);

  // A new object of that name in the active scene, carrying a new T.
  template <typename T>
  static T& Create(std::string name, bool dontDestroyOnLoad) {
    bp::GameObject& object = bp::Engine::Get().Scenes().ActiveScene().CreateObject(std::move(name));
    T& executor = object.AddComponent<T>();
    executor.SetDontDestroyOnLoad(dontDestroyOnLoad);
    return executor;
  }

  void OnStart() override { StartEvent.Invoke(); }
  void OnEnable() override { EnableEvent.Invoke(); }
  void OnDisable() override { DisableEvent.Invoke(); }
  void OnDestroy() override { DestroyEvent.Invoke(); }
  void OnFixedStep() override { FixedUpdateEvent.Invoke(); }
  void OnFrame() override { UpdateEvent.Invoke(); }
  void OnLateFrame() override { LateUpdateEvent.Invoke(); }
  void OnApplicationFocus(bool /*focused*/) override { ApplicationFocusEvent.Invoke(); }
  void OnApplicationPause(bool /*paused*/) override { ApplicationPauseEvent.Invoke(); }
  void OnApplicationQuit() override { ApplicationQuitEvent.Invoke(); }

 private:
  bool _dontDestroyOnLoad = false;
};

}  // namespace Orbelin::Common::Singleton
