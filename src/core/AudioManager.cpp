/*
 * Plays the game's sounds from a growing pool of sources and drives the overall volume and the
 * haptics. A request names a label; one of its clip variants is picked at random, an idle source
 * is found or created, set up and started. Sounds with a place in the world are panned by where
 * that place appears on screen. AudioManager expects the pool and the listener controller on its
 * own object and looks them up when created.
 */
#include "core/AudioManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/RandomChoice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Haptics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

namespace Core::Audio {

// Only prepares the source; starting it is left to the caller.
void Set(bp::AudioSource& source, const bp::ClipPtr& clip, float volume, float pitch) {
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.SetClip(clip);
}

void AudioSourceManager::OnStart() {
  for (int i = 0; i < initialAudioSourceCount; ++i) CreateAudioSource();
}

// Sources that no longer exist are passed over. With no idle one the pool grows, so a new sound
// does not cut off another. A returned source counts as idle until it plays, so start it before
// asking again.
bp::AudioSource& AudioSourceManager::GetAnUnoccupiedAudioSource() {
  for (const auto& source : audioSources) {
    if (auto* live = source.Get(); live && !live->IsPlaying()) return *live;
  }
  return CreateAudioSource();
}

bp::AudioSource& AudioSourceManager::CreateAudioSource() {
  auto& object = Owner().GetScene().CreateObject(fmt::format("Source {}", audioSources.size() + 1),
                                                 &GetTransform());
  auto& source = object.AddComponent<bp::AudioSource>();
  audioSources.emplace_back(&source);
  return source;
}

void AudioListenerController::SetSoundActive(bool isOn, float fadeDuration) {
  // A fade still running would go on writing the volume against the new one.
  fade_.Stop();
  // Handled apart because Fade divides by the duration.
  if (fadeDuration == 0.0f) {
    bp::AudioListener::SetVolume(isOn ? 1.0f : 0.0f);
    return;
  }
  fade_ = StartRoutine(Fade(isOn, fadeDuration));
}

bp::Routine AudioListenerController::Fade(bool isOn, float duration) {
  // t advances by the frame's share of the duration: 0.04 for a 0.02 s frame in a 0.5 s fade.
  for (float t = 0.0f; t <= 1.0f; t += bp::Time::Delta() / duration) {
    bp::AudioListener::SetVolume(isOn ? t : 1.0f - t);
    co_await bp::NextFrame();
  }
}

void AudioManager::OnCreate() {
  ComponentSingleton::OnCreate();
  clips =
      Core::Utils::tamsel::PairExtensions::ToDictionary(std::span<const AudioPair>(clipsAndLabels));
  audioSourceManager = GetComponent<AudioSourceManager>();
  audioListenerController = GetComponent<AudioListenerController>();
}

// Both values are offsets from normal: a plusVolume of -0.2 plays at 0.8.
bp::AudioSource* AudioManager::PlayOneShot(ClipLabel label, float plusVolume, float plusPitch) {
  return PlayVariant(label, 1.0f + plusVolume, 1.0f + plusPitch, 0.0f);
}

bp::AudioSource* AudioManager::PlayOneShotAt(ClipLabel label, bp::Vec3 where) {
  return PlayVariant(label, 1.0f, 1.0f, PanOnScreen(where));
}

// Viewport x runs from 0 to 1, so 0.75 gives 0.5 and, after the width, a pan of 0.35. Places
// beyond the screen's edges stop at 0.7 either way; without a camera, or behind it, the sound
// stays central.
float PanOnScreen(bp::Vec3 where) {
  constexpr float kWidth = 0.7f;
  const bp::Camera* eye = bp::Camera::Main();
  if (!eye) return 0.0f;
  const bp::Vec3 seen = eye->WorldToViewportPoint(where);
  if (!(seen.z > 0.0f)) return 0.0f;
  return std::clamp((seen.x - 0.5f) * 2.0f, -1.0f, 1.0f) * kWidth;
}

// Returns null when the label has no clips or the pool is absent, so callers must check before
// using the source.
bp::AudioSource* AudioManager::PlayVariant(ClipLabel label, float volume, float pitch, float pan) {
  auto found = clips.find(label);
  if (found == clips.end() || found->second.empty() || !audioSourceManager) return nullptr;
  // Which variant sounds never matters to play.
  const auto& clip =
      Core::Utils::tamsel::ListExtensions::GetRandom(found->second, bp::Random::Cosmetic());
  auto& source = audioSourceManager->GetAnUnoccupiedAudioSource();
  Set(source, clip, volume, pitch);
  // Sources are reused, so the pan is set even when it is 0; the last sound's would linger
  // otherwise.
  source.SetPan(pan);
  source.Play();
  return &source;
}

}  // namespace Core::Audio

namespace {
// The three strengths all pass through here, so the Enabled switch holds for each.
void Impact(bp::HapticImpact impact) {
  if (Vibration::Enabled) bp::Haptics::Impact(impact);
}
}  // namespace

void Vibration::VibrateLight() {
  Impact(bp::HapticImpact::Light);
}
void Vibration::VibrateMedium() {
  Impact(bp::HapticImpact::Medium);
}
void Vibration::VibrateHeavy() {
  Impact(bp::HapticImpact::Heavy);
}

// The vibration does not depend on the audio manager, so a tap is still felt when none exists.
void Core::Audio::TapFeedback() {
  if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(ClipLabel::Click);
  Vibration::VibrateLight();
}
