/*
 * Forwards each call to the current engine's AudioService, which holds the volume and pause; even
 * a getter adds that service when none exists.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioService.h"

namespace bp {

void AudioListener::SetVolume(float volume) {
  AudioService::Current().SetListenerVolume(volume);
}
float AudioListener::Volume() {
  return AudioService::Current().ListenerVolume();
}
void AudioListener::SetPaused(bool paused) {
  AudioService::Current().SetListenerPaused(paused);
}
bool AudioListener::Paused() {
  return AudioService::Current().ListenerPaused();
}

}  // namespace bp
