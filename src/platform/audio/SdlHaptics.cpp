// SDL's haptic devices: the first one that can rumble.
#include <SDL.h>

#include "platform/audio/Haptics.h"
#include "platform/engine/Log.h"

namespace bp {
namespace {

// Owns an opened haptic device together with the subsystem reference OpenHaptics took; the
// destructor gives back both, the device first.
class SdlRumble final : public HapticsBackend {
  struct Opened {};

 public:
  // Tries devices in index order, skipping those that fail to open and closing those that can't
  // rumble. On null the subsystem reference stays with the caller.
  static std::unique_ptr<SdlRumble> OpenFirst() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
      SDL_Haptic* device = SDL_HapticOpen(i);
      if (!device) continue;
      if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
        return std::make_unique<SdlRumble>(Opened{}, device);
      }
      SDL_HapticClose(device);
    }
    return nullptr;
  }
  SdlRumble(Opened, SDL_Haptic* device) : device_(device) {}
  ~SdlRumble() override {
    SDL_HapticClose(device_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  std::string Name() const override {
    // SDL may have no name to give, and a std::string can't be built from null.
    const char* name = SDL_HapticName(SDL_HapticIndex(device_));
    return name ? name : "rumble";
  }
  void Impact(HapticImpact impact) override {
    const RumblePulse pulse = PulseOf(impact);
    SDL_HapticRumblePlay(device_, pulse.strength, pulse.milliseconds);
  }

 private:
  SDL_Haptic* device_;
};

}  // namespace

std::unique_ptr<HapticsBackend> OpenHaptics() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (auto rumble = SdlRumble::OpenFirst()) {
      Log::Info("Haptics: rumbling on {}", rumble->Name());
      return rumble;
    }
    // No SdlRumble exists here to release the subsystem, so this balances the init above; on
    // success its destructor does that.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  return std::make_unique<NullHaptics>();
}

}  // namespace bp
