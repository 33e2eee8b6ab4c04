/*
 * Hands out one shared updater, created on the first request and cached in a reference.
 */
#include "core/SingletonUpdater.h"

namespace Orbelin::Common::Singleton {

SingletonUpdater& SingletonUpdater::Updater() {
  if (!_updater) _updater = &Create<SingletonUpdater>("Singleton Updater", true);
  return *_updater;
}

}  // namespace Orbelin::Common::Singleton
