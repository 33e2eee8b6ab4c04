#pragma once
// The global listener: one volume and one pause over every sound, used to mute the game
// while an advertisement plays and by the sound setting.

namespace bp {

class AudioListener {
 public:
  static void SetVolume(float volume);  // clamped to [0, 1]
  static float Volume();
  static void SetPaused(bool paused);
  static bool Paused();
};

}  // namespace bp
