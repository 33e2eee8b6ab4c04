#pragma once
// A component that plays sound: one clip of its own (played, paused, stopped, looped) and
// any number of one-shots over it. Volume and pitch apply to both; a change of volume
// reaches what is playing, a change of pitch the next play. Disabling or destroying the
// source stops it.

#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Component.h"

namespace bp {

class AudioSource final : public Component {
 public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 4.0f;

  void SetClip(ClipPtr clip) { clip_ = std::move(clip); }
  const ClipPtr& Clip() const { return clip_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float Volume() const { return volume_; }
  void SetPitch(float pitch);  // clamped to [kMinPitch, kMaxPitch]
  float Pitch() const { return pitch_; }
  // Where the next plays sound, -1 left to 1 right; clamped.
  void SetPan(float pan);
  float Pan() const { return pan_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }

  // Resumes a paused clip; otherwise plays the clip from the start.
  void Play();
  // Pauses the clip and the one-shots; Play or UnPause resumes them.
  void Pause();
  void UnPause();
  void Stop();
  // The clip or a one-shot is sounding (a paused source is not playing).
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Plays `clip` once at the source's volume times `volumeScale`, leaving the clip alone.
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  VoiceId Start(const ClipPtr& clip, float volume, bool loop);
  void SetPausedAll(bool paused);
  void ForgetFinishedOneShots();

  ClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float pan_ = 0.0f;
  bool loop_ = false;
  bool paused_ = false;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace bp
