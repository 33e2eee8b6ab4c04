/*
 * Maps impact strengths to rumble pulses and routes each impact to the engine's haptics backend,
 * adding the service with the null backend if there is none.
 */
#include "platform/audio/Haptics.h"

namespace bp {

RumblePulse PulseOf(HapticImpact impact) {
  switch (impact) {
    case HapticImpact::Light:
      return {0.25f, 15};
    case HapticImpact::Medium:
      return {0.5f, 30};
    case HapticImpact::Heavy:
      return {1.0f, 50};
  }
  // Reached only by a value outside the enum: no strength, no time.
  return {0.0f, 0};
}

HapticsService::HapticsService(std::unique_ptr<HapticsBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullHaptics>()) {}

void Haptics::Impact(HapticImpact impact) {
  Engine& engine = Engine::Get();
  HapticsService* service = engine.Service<HapticsService>();
  if (!service) service = &engine.AddService<HapticsService>();
  service->Backend().Impact(impact);
}

}  // namespace bp
