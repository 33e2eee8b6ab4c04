#pragma once
// The sound device behind the audio service. A backend plays voices: one clip each,
// started, paused, stopped and turned up or down by id. It knows nothing of sources or
// the listener; the service works out each voice's final volume and pause.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

namespace bp {

using VoiceId = std::uint64_t;  // 0 names no voice

// A gain in [0, 1]; anything that is not a number is silence.
inline float ClampGain(float gain) {
  return std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
}

struct VoiceRequest {
  ClipPtr clip;
  float volume = 1.0f;  // final gain, 0 to 1
  float pitch = 1.0f;   // playback speed, which moves the tone with it
  bool loop = false;
  bool paused = false;  // start paused (the listener is paused)
  float pan = 0.0f;     // -1 all left, 0 both sides, 1 all right
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // For the log: which device plays.
  virtual std::string Name() const = 0;
  // False when the voice cannot play (no free channel, a clip the device cannot take).
  virtual bool Start(VoiceId id, const VoiceRequest& request) = 0;
  virtual void Stop(VoiceId id) = 0;
  virtual void SetPaused(VoiceId id, bool paused) = 0;
  virtual void SetVolume(VoiceId id, float volume) = 0;
  // Playing or paused; false once stopped or finished.
  virtual bool IsActive(VoiceId id) const = 0;
  // Once per frame, with the real time in seconds.
  virtual void Update(double /*realSeconds*/) {}
};

}  // namespace bp
