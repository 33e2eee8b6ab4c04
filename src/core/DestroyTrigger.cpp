/*
 * Gives a game object a stream that emits true and completes on destruction, adding the trigger
 * component on first request.
 */
#include "core/DestroyTrigger.h"

namespace Core::Rx {

void DestroyTrigger::OnDestroy() {
  destroyed_.OnNext(true);
  destroyed_.OnCompleted();
}

bp::rx::Observable<bool> DestroyedObservable(bp::GameObject& object) {
  auto* trigger = object.GetComponent<DestroyTrigger>();
  if (!trigger) trigger = &object.AddComponent<DestroyTrigger>();
  return trigger->Destroyed();
}

}  // namespace Core::Rx
