/*
 * Simulates playback with a countdown per voice. Start works out how long the voice lasts, Update
 * subtracts the time between frames, and a voice that runs out leaves the map, which is what makes
 * it inactive.
 */
#include "platform/audio/NullAudioBackend.h"

#include <iterator>

namespace bp {
namespace {

// Frame times add up with rounding; a voice this close to its end has ended.
constexpr double kEndTolerance = 1e-9;

}  // namespace

bool NullAudioBackend::Start(VoiceId id, const VoiceRequest& request) {
  // A two-second clip at pitch 0.5 has four seconds left.
  Voice voice{request.clip->Name(), request.volume, request.pitch,
              request.loop,         request.paused, request.clip->Duration() / request.pitch};
  if (started_.size() == kStartHistory) started_.pop_front();
  started_.push_back(voice);
  if (voice.remaining > 0.0 || voice.loop) voices_[id] = voice;
  return true;
}

void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
  if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId id, float volume) {
  if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::Update(double realSeconds) {
  // The first update only sets the clock, since there is no earlier frame to measure from.
  const double elapsed = now_ < 0.0 ? 0.0 : realSeconds - now_;
  now_ = realSeconds;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    if (!voice.paused && !voice.loop) voice.remaining -= elapsed;
    // Erasing yields the next iterator, so the loop header must not advance it.
    it = voice.remaining <= kEndTolerance && !voice.loop ? voices_.erase(it) : std::next(it);
  }
}

}  // namespace bp
