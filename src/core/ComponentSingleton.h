#pragma once
// The base of every scene service: a component that publishes itself in a static Instance
// while it lives. A second component of the same class is refused: its whole object is
// destroyed and the first instance stays.
//
// Deriving classes that override OnCreate or OnDestroy call the base first.

#include "core/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"

namespace Core::Utils::tamsel {

template <typename T>
class ComponentSingleton : public bp::Component {
 public:
  // The live instance, or null.
  static T* Instance() { return instance_.Get(); }

  void OnCreate() override {
    if (instance_) {
      bp::Log::Error("[{}] Second instance of a singleton class can't be instantiated.",
                     FullTypeName<T>());
      bp::Destroy(Owner());
      return;
    }
    instance_ = static_cast<T*>(this);
  }

  void OnDestroy() override {
    if (instance_.Get() == this) instance_.Reset();
  }

 private:
  static inline bp::Ref<T> instance_;
};

}  // namespace Core::Utils::tamsel
