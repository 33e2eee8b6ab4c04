#pragma once
// The one looping music track, on the audio source of its object. Starts half a second
// of real time after it is created.

#include "core/ComponentSingleton.h"
#include "platform/audio/AudioSource.h"

class MusicPlayer final : public Core::Utils::tamsel::ComponentSingleton<MusicPlayer> {
 public:
  static inline float LowVolume = 0.32f;
  static inline float HighVolume = 0.32f;
  static constexpr double kStartDelay = 0.5;

  void OnCreate() override;

  void Play();
  void Pause();
  void Restart();
  void SetVolume(float volume);

  bp::AudioSource* source = nullptr;
};
