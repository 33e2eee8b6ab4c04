#pragma once
// The audio service: owns the backend and every voice that sources start through it, and
// applies the global listener (volume and pause) on top of each voice's own settings.
// Finished voices are forgotten at the start of each frame.
//
// The app adds it at start-up, before any scene plays a sound:
//   engine.AddService<AudioService>(OpenAudioBackend());
// Tests and headless runs may leave it out; the first sound adds it with the null backend.

#include <memory>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Engine.h"

namespace bp {

class AudioService final : public EngineService {
 public:
  // Without a backend it plays through the null one.
  explicit AudioService(std::unique_ptr<AudioBackend> backend = nullptr);

  // The current engine's service, added with the null backend on first use.
  static AudioService& Current();
  // The current engine's service if there is one (for teardown paths).
  static AudioService* Find();

  AudioBackend& Backend() { return *backend_; }

  // Starts a voice at `request.volume` (before the listener's); 0 when nothing plays.
  VoiceId Play(VoiceRequest request);
  void Stop(VoiceId id);
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float volume);
  bool IsActive(VoiceId id) const { return voices_.contains(id) && backend_->IsActive(id); }
  bool IsPaused(VoiceId id) const;

  // The listener: a gain and a pause over every voice.
  void SetListenerVolume(float volume);
  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerPaused(bool paused);
  bool ListenerPaused() const { return listenerPaused_; }

  void BeforeFrame() override;

 private:
  struct Voice {
    float volume = 1.0f;
    bool paused = false;
  };

  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
};

}  // namespace bp
