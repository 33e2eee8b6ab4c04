/*
 * Hands its owner to a delayed destroy, at start or on request.
 */
#include "mechanics/SelfDestroyTimer.h"

#include "platform/engine/Destroy.h"

void SelfDestroyTimer::OnStart() {
  if (startOnCreation) StartTimer();
}

void SelfDestroyTimer::StartTimer(float seconds) {
  bp::Destroy(Owner(), seconds);
}
