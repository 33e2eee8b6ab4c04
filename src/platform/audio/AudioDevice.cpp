#include "platform/audio/AudioDevice.h"

#include <SDL.h>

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

}  // namespace

std::unique_ptr<AudioBackend> OpenAudioBackend() {
  std::string error;
  if (auto backend = OpenQuietly(error)) {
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
