#pragma once
// The one persistent executor that drives every BaseSingleton: made on first use as the
// object "Singleton Updater" in the persistent scene, and made again if it was destroyed.

#include "core/ExecutorBehavior.h"

namespace Orbelin::Common::Singleton {

class SingletonUpdater final : public ExecutorBehavior {
 public:
  static SingletonUpdater& Updater();

 private:
  static inline bp::Ref<SingletonUpdater> _updater;
};

}  // namespace Orbelin::Common::Singleton
