#pragma once
// A backend without a device, for tests and headless runs. It keeps time by the frame's
// real time, so a clip "plays" for its length divided by its pitch and then finishes,
// and it records the latest starts. Finished voices are let go: a headless run of a
// thousand tournaments keeps no more than a short history.

#include <cstddef>
#include <deque>
#include <map>

#include "platform/audio/AudioBackend.h"

namespace bp {

class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    double remaining = 0.0;  // real seconds of sound left; looping voices never run out
  };

  std::string Name() const override { return "null"; }
  bool Start(VoiceId id, const VoiceRequest& request) override;
  void Stop(VoiceId id) override { voices_.erase(id); }
  void SetPaused(VoiceId id, bool paused) override;
  void SetVolume(VoiceId id, float volume) override;
  bool IsActive(VoiceId id) const override { return voices_.contains(id); }
  void Update(double realSeconds) override;

  static constexpr std::size_t kStartHistory = 256;

  // The latest starts (at most kStartHistory), oldest first, as they were asked for.
  const std::deque<Voice>& Started() const { return started_; }
  // The voices playing or paused now, by id (in start order).
  const std::map<VoiceId, Voice>& Active() const { return voices_; }

 private:
  std::deque<Voice> started_;
  std::map<VoiceId, Voice> voices_;
  double now_ = -1.0;  // no frame seen yet
};

}  // namespace bp
