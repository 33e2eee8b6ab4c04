/*
 * Keeps each voice's own volume and pause apart from the listener's and sends the backend only the
 * combination: volumes multiplied, pauses or-ed. A change on either side is recomputed from the
 * stored values, so neither overwrites the other. BeforeFrame advances the backend, then drops the
 * voices it no longer reports as active.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Time.h"

namespace bp {

AudioService::AudioService(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
  // Sounds started before the first frame count from now.
  backend_->Update(Time::RealNow());
}

AudioService& AudioService::Current() {
  if (AudioService* service = Find()) return *service;
  return Engine::Get().AddService<AudioService>();
}

AudioService* AudioService::Find() {
  return Engine::Exists() ? Engine::Get().Service<AudioService>() : nullptr;
}

VoiceId AudioService::Play(VoiceRequest request) {
  if (!request.clip || request.clip->Frames() == 0) return 0;
  const Voice voice{ClampGain(request.volume), false};
  // With a voice at 0.5 and the listener at 0.4 the backend gets 0.2, while the stored voice keeps
  // 0.5.
  request.volume = voice.volume * listenerVolume_;
  request.paused = listenerPaused_;
  const VoiceId id = nextId_++;
  if (!backend_->Start(id, request)) return 0;
  voices_[id] = voice;
  return id;
}

void AudioService::Stop(VoiceId id) {
  // A second Stop, or one for id 0, finds nothing to erase and does nothing.
  if (voices_.erase(id) > 0) backend_->Stop(id);
}

void AudioService::SetPaused(VoiceId id, bool paused) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  it->second.paused = paused;
  // Resuming a voice under a paused listener only records the wish; it sounds once the listener
  // resumes.
  backend_->SetPaused(id, paused || listenerPaused_);
}

void AudioService::SetVolume(VoiceId id, float volume) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  it->second.volume = ClampGain(volume);
  backend_->SetVolume(id, it->second.volume * listenerVolume_);
}

bool AudioService::IsPaused(VoiceId id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && it->second.paused;
}

void AudioService::SetListenerVolume(float volume) {
  listenerVolume_ = ClampGain(volume);
  for (const auto& [id, voice] : voices_) backend_->SetVolume(id, voice.volume * listenerVolume_);
}

void AudioService::SetListenerPaused(bool paused) {
  listenerPaused_ = paused;
  for (const auto& [id, voice] : voices_) backend_->SetPaused(id, voice.paused || paused);
}

void AudioService::BeforeFrame() {
  backend_->Update(Time::RealNow());
  // Comes after Update, so voices that ran out are dropped now and not a frame later.
  std::erase_if(voices_, [this](const auto& entry) { return !backend_->IsActive(entry.first); });
}

}  // namespace bp
