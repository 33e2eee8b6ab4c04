#pragma once
// Haptic feedback: three strengths of impact. The game's vibration switch sits above
// this; here an impact always reaches the backend, which may have nothing to shake.
// The app adds engine.AddService<HapticsService>(OpenHaptics()) at start-up.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace bp {

enum class HapticImpact { Light, Medium, Heavy };

struct RumblePulse {
  float strength;  // 0 to 1
  unsigned milliseconds;
};
// How each impact feels on a rumble motor.
RumblePulse PulseOf(HapticImpact impact);

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual std::string Name() const = 0;
  virtual void Impact(HapticImpact impact) = 0;
};

// Nothing to shake; remembers the impacts asked for, for tests.
class NullHaptics final : public HapticsBackend {
 public:
  std::string Name() const override { return "none"; }
  void Impact(HapticImpact impact) override { impacts_.push_back(impact); }
  const std::vector<HapticImpact>& Impacts() const { return impacts_; }

 private:
  std::vector<HapticImpact> impacts_;
};

// SDL rumble where a device has it (a phone's vibrator, a controller), otherwise none.
std::unique_ptr<HapticsBackend> OpenHaptics();

class HapticsService final : public EngineService {
 public:
  // Without a backend, the null one.
  explicit HapticsService(std::unique_ptr<HapticsBackend> backend = nullptr);
  HapticsBackend& Backend() { return *backend_; }

 private:
  std::unique_ptr<HapticsBackend> backend_;
};

class Haptics {
 public:
  // Through the current engine's HapticsService, added with the null backend on first use.
  static void Impact(HapticImpact impact);
};

}  // namespace bp
