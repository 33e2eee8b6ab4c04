/*
 * Passes the engine's frame times to the manager's Tick, and looks the service up on each Tweens
 * call instead of caching it.
 */
#include "platform/tween/TweenService.h"

#include "platform/engine/Time.h"

namespace bp::tween {

void TweenService::Animate() {
  tweens_.Tick(Time::Delta(), Time::RealDelta());
}

TweenManager& Tweens() {
  Engine& engine = Engine::Get();
  if (auto* service = engine.Service<TweenService>()) return service->Tweens();
  return engine.AddService<TweenService>().Tweens();
}

}  // namespace bp::tween
