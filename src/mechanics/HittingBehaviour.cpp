#include "mechanics/HittingBehaviour.h"

#include "core/EventBroker.h"
#include "mechanics/ShotEvents.h"

void HittingBehaviour::DecreaseAmmo() {
  if (!infiniteAmmo && remainingAmmo > 0) remainingAmmo -= 1;
  Core::Events::EventBroker::Publish(MainGame::Shots::AmmoChanged{remainingAmmo, infiniteAmmo});
}
