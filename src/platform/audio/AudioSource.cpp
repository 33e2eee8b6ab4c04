/*
 * Turns a component's settings into voices of the current engine's audio service. The source holds
 * only voice ids, one for its own clip and one per one-shot, and passes them back to change or end
 * what sounds. Starting or pausing goes through Current(), which adds a service if there is none;
 * the other paths use Find() and manage without one.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioService.h"

namespace bp {

void AudioSource::SetVolume(float volume) {
  volume_ = ClampGain(volume);
  AudioService* audio = AudioService::Find();
  if (!audio) return;
  audio->SetVolume(voice_, volume_);
  // A shot keeps its own scale, so the product is worked out afresh: volume 0.5 and scale 0.5 give
  // 0.25.
  for (const OneShot& shot : oneShots_) audio->SetVolume(shot.voice, volume_ * shot.volumeScale);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::SetPan(float pan) {
  pan_ = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
}

VoiceId AudioSource::Start(const ClipPtr& clip, float volume, bool loop) {
  return AudioService::Current().Play({clip, volume, pitch_, loop, false, pan_});
}

void AudioSource::Play() {
  if (paused_) {
    UnPause();
    return;
  }
  // The old voice must end before its id is overwritten, or nothing here could reach it again.
  if (AudioService* audio = AudioService::Find()) audio->Stop(voice_);
  voice_ = Start(clip_, volume_, loop_);
}

void AudioSource::Pause() {
  // A silent source stays unpaused, so its next Play starts the clip instead of resuming nothing.
  if (IsPlaying()) SetPausedAll(true);
}

void AudioSource::UnPause() {
  if (paused_) SetPausedAll(false);
}

void AudioSource::SetPausedAll(bool paused) {
  paused_ = paused;
  AudioService& audio = AudioService::Current();
  audio.SetPaused(voice_, paused);
  for (const OneShot& shot : oneShots_) audio.SetPaused(shot.voice, paused);
}

void AudioSource::Stop() {
  paused_ = false;
  AudioService* audio = AudioService::Find();
  if (audio) {
    audio->Stop(voice_);
    for (const OneShot& shot : oneShots_) audio->Stop(shot.voice);
  }
  voice_ = 0;
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
  if (paused_) return false;
  const AudioService* audio = AudioService::Find();
  if (!audio) return false;
  return audio->IsActive(voice_) ||
         std::any_of(oneShots_.begin(), oneShots_.end(),
                     [audio](const OneShot& shot) { return audio->IsActive(shot.voice); });
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
  ForgetFinishedOneShots();
  const float scale = ClampGain(volumeScale);
  if (const VoiceId voice = Start(clip, volume_ * scale, false); voice != 0) {
    oneShots_.push_back({voice, scale});
    // The shot is already listed, so UnPause will release it with the rest.
    if (paused_) AudioService::Current().SetPaused(voice, true);
  }
}

void AudioSource::ForgetFinishedOneShots() {
  const AudioService* audio = AudioService::Find();
  std::erase_if(oneShots_,
                [audio](const OneShot& shot) { return !audio || !audio->IsActive(shot.voice); });
}

}  // namespace bp
