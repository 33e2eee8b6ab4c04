/*
 * Controls playback of the audio source found on its own object at creation; while that source is
 * null, every call does nothing.
 */
#include "core/MusicPlayer.h"

void MusicPlayer::OnCreate() {
  ComponentSingleton::OnCreate();
  source = GetComponent<bp::AudioSource>();
  Invoke([this] { Play(); }, kStartDelay, true);
}

void MusicPlayer::Play() {
  if (source) source->Play();
}

void MusicPlayer::Pause() {
  if (source) source->Pause();
}

void MusicPlayer::Restart() {
  if (!source) return;
  source->Stop();
  source->Play();
}

void MusicPlayer::SetVolume(float volume) {
  if (source) source->SetVolume(volume);
}
