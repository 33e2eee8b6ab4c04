#pragma once
// Short effects by label, played on a pool of sources that grows when every source is
// busy; the global listener volume with its fade; the on/off switch over haptics.

#include <map>
#include <vector>

#include "core/ComponentSingleton.h"
#include "core/Pair.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Core::Audio {

enum class ClipLabel {
  BottleSpin = 0,
  Footseps = 1,
  CongratsSound = 2,
  GetHit = 3,
  GunFire = 4,
  Run = 5,
  WellDone = 6,
  Splat = 7,
  Shoot = 8,
  Click = 9,
};

using AudioPair = Core::Utils::tamsel::Pair<ClipLabel, std::vector<bp::ClipPtr>>;

class AudioSourceManager final : public bp::Component {
 public:
  void OnStart() override;

  // The first source, in creation order, that is not playing; a new one when all are.
  bp::AudioSource& GetAnUnoccupiedAudioSource();
  // A child object "Source N" with a source, N the new pool size.
  bp::AudioSource& CreateAudioSource();

  int initialAudioSourceCount = 2;
  std::vector<bp::Ref<bp::AudioSource>> audioSources;
};

class AudioListenerController final : public bp::Component {
 public:
  // At once when fadeDuration is 0, else a fade over fadeDuration seconds of game time.
  void SetSoundActive(bool isOn, float fadeDuration);

 private:
  bp::Routine Fade(bool isOn, float duration);
  bp::RoutineHandle fade_;
};

class AudioManager final : public Core::Utils::tamsel::ComponentSingleton<AudioManager> {
 public:
  void OnCreate() override;

  void PlayOneShot(ClipLabel label) { PlayOneShot(label, 0.0f, 0.0f); }
  // A random variant at volume 1 + plusVolume, pitch 1 + plusPitch; the source used, or
  // null when the label has no clips.
  bp::AudioSource* PlayOneShot(ClipLabel label, float plusVolume, float plusPitch);
  // A random variant from the side of the screen where `where` is seen.
  bp::AudioSource* PlayOneShotAt(ClipLabel label, bp::Vec3 where);

  // Set with the scene.
  std::vector<AudioPair> clipsAndLabels;

  AudioSourceManager* audioSourceManager = nullptr;
  AudioListenerController* audioListenerController = nullptr;

 private:
  bp::AudioSource* PlayVariant(ClipLabel label, float volume, float pitch, float pan);

  std::map<ClipLabel, std::vector<bp::ClipPtr>> clips;
};

// How far left (-1) or right (1) of the main camera's middle `where` is seen, narrowed so
// that a sound at the screen's edge still reaches both ears a little; 0 without a camera or
// behind it.
float PanOnScreen(bp::Vec3 where);

// Sets volume, then pitch, then clip.
void Set(bp::AudioSource& source, const bp::ClipPtr& clip, float volume, float pitch);

}  // namespace Core::Audio

// Haptic feedback behind the player's switch.
class Vibration {
 public:
  static inline bool Enabled = true;
  static void VibrateLight();
  static void VibrateMedium();
  static void VibrateHeavy();
};

namespace Core::Audio {
// What a button gives back when it takes a tap: a click and a light buzz.
void TapFeedback();
}  // namespace Core::Audio
