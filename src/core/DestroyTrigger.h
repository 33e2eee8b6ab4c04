#pragma once
// Tells a stream when its object goes: added to an object on first use, it ends
// DestroyedObservable's stream (one value, then completion) when the object is destroyed.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Subject.h"

namespace Core::Rx {

class DestroyTrigger final : public bp::Component {
 public:
  void OnDestroy() override;
  bp::rx::Observable<bool> Destroyed() const { return destroyed_.AsObservable(); }

 private:
  bp::rx::Subject<bool> destroyed_;
};

// Emits once and completes when `object` is destroyed.
bp::rx::Observable<bool> DestroyedObservable(bp::GameObject& object);

}  // namespace Core::Rx
