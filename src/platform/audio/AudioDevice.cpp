#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/QuietStderr.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/engine/Log.h"

namespace bp {

namespace {

std::unique_ptr<SdlMixerBackend> OpenQuietly(std::string& error) {
  const QuietStderr quiet;
  return SdlMixerBackend::Open(error);
}

// With no sound devices in /dev, ALSA cannot open, and SDL's try costs a tenth of a second
// of start-up (it joins its hotplug thread out of that thread's first sleep): only the
// sound servers are asked. A driver named in the environment still wins over this hint.
std::unique_ptr<SdlMixerBackend> OpenDevice(std::string& error) {
#ifdef __linux__
  std::error_code missing;
  if (!std::filesystem::exists("/dev/snd", missing)) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,jack,sndio");
    auto backend = OpenQuietly(error);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return backend;
  }
#endif
  return OpenQuietly(error);
}

}  // namespace

std::unique_ptr<AudioBackend> OpenAudioBackend() {
  std::string error;
  if (auto backend = OpenDevice(error)) {
    Log::Info("Audio: playing through {}", backend->Name());
    return backend;
  }
  // Machines without a sound card (servers, CI) still have the dummy driver.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::string dummyError;
  auto backend = OpenQuietly(dummyError);
  // The driver is chosen once opened; later opens pick from the environment again.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (backend) {
    Log::Info("Audio: no sound device ({}); mixing on SDL's dummy driver", error);
    return backend;
  }
  Log::Warning("Audio: no sound device ({}) and no dummy driver ({}); the game runs silent", error,
               dummyError);
  return std::make_unique<NullAudioBackend>();
}

}  // namespace bp
