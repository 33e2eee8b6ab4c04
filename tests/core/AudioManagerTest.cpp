/*
 * Checks sound playback, listener volume, vibration and the start of the music against a running
 * engine. Manager builds one audio object with a pool of the wanted size and a small clip table,
 * and the tests then play through it and read the resulting source. Fades and delays are checked
 * by stepping frames of a sixtieth of a second. Listener volume, time scale and the vibration
 * switch are shared by the whole process, so a test that changes one puts it back before it ends.
 */
#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include "core/MusicPlayer.h"
#include "platform/engine/Time.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/SoundEffects.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace {

using Core::Audio::AudioListenerController;
using Core::Audio::AudioManager;
using Core::Audio::AudioSourceManager;
using Core::Audio::ClipLabel;

class AudioManagerTest : public bp::test::EngineFixture {
 protected:
  // The source count and the clip table are filled in before EndBuild, and a frame is stepped
  // before the manager is handed out.
  AudioManager& Manager(int initialSources) {
    engine.Components().BeginBuild();
    auto& object = Create("Audio");
    object.AddComponent<AudioSourceManager>().initialAudioSourceCount = initialSources;
    object.AddComponent<AudioListenerController>();
    auto& manager = object.AddComponent<AudioManager>();
    manager.clipsAndLabels.push_back(
        {ClipLabel::GunFire, {bp::SynthesizeEffect(bp::SoundEffect::GunFire, 0)}});
    // This label is listed without a clip and Shoot is not listed at all, which gives the two ways
    // of having nothing to play.
    manager.clipsAndLabels.push_back({ClipLabel::Footseps, {}});
    engine.Components().EndBuild();
    Step();
    return manager;
  }
};

TEST_F(AudioManagerTest, BusyPoolGrowsByANamedSource) {
  auto& manager = Manager(2);
  // No frame passes between the calls, so the first two sources are still busy when the third shot
  // asks for one.
  for (int i = 0; i < 3; ++i) ASSERT_NE(manager.PlayOneShot(ClipLabel::GunFire, 0, 0), nullptr);
  auto& sources = manager.audioSourceManager->audioSources;
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(sources[2]->Owner().Name(), "Source 3");
  EXPECT_EQ(sources[2]->GetTransform().Parent(), &manager.GetTransform());
}

TEST_F(AudioManagerTest, LabelWithoutClipsPlaysNothing) {
  auto& manager = Manager(1);
  EXPECT_EQ(manager.PlayOneShot(ClipLabel::Footseps, 0, 0), nullptr);
  EXPECT_EQ(manager.PlayOneShot(ClipLabel::Shoot, 0, 0), nullptr);
  EXPECT_FALSE(manager.audioSourceManager->audioSources[0]->IsPlaying());
}

TEST_F(AudioManagerTest, PlusVolumeAndPitchReachTheSource) {
  auto& manager = Manager(1);
  // Both numbers are added to a base of 1: volume 1 - 0.5 = 0.5 and pitch 1 + 0.25 = 1.25.
  auto* source = manager.PlayOneShot(ClipLabel::GunFire, -0.5f, 0.25f);
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(source->Pitch(), 1.25f);
}

TEST_F(AudioManagerTest, ListenerSwitchesAtOnceOrFades) {
  auto& manager = Manager(1);
  manager.audioListenerController->SetSoundActive(false, 0.0f);
  EXPECT_FLOAT_EQ(bp::AudioListener::Volume(), 0.0f);
  manager.audioListenerController->SetSoundActive(true, 1.0f);
  // Thirty frames are half a second, so a fade of one second stands halfway. The forty that follow
  // take it to about 1.17 s, past its end.
  Step(30);
  EXPECT_NEAR(bp::AudioListener::Volume(), 0.5f, 0.05f);
  Step(40);
  EXPECT_GT(bp::AudioListener::Volume(), 0.95f);
  bp::AudioListener::SetVolume(1.0f);
}

TEST_F(AudioManagerTest, VibrationSwitchGatesTheImpacts) {
  auto& haptics = engine.AddService<bp::HapticsService>();
  // The cast holds only while the haptics service runs on the null backend, which records impacts
  // instead of playing them.
  auto& backend = static_cast<bp::NullHaptics&>(haptics.Backend());
  Vibration::Enabled = false;
  Vibration::VibrateMedium();
  EXPECT_TRUE(backend.Impacts().empty());
  Vibration::Enabled = true;
  Vibration::VibrateLight();
  // Exactly one: the medium impact asked for while the switch was off is dropped, not kept for
  // later.
  ASSERT_EQ(backend.Impacts().size(), 1u);
  EXPECT_EQ(backend.Impacts()[0], bp::HapticImpact::Light);
}

TEST_F(AudioManagerTest, MusicStartsHalfARealSecondAfterItsPlayerAppears) {
  // Slow motion holds game time back, not the music.
  bp::Time::SetScale(0.0f);
  engine.Components().BeginBuild();
  auto& object = Create("Music");
  auto& source = object.AddComponent<bp::AudioSource>();
  source.SetClip(bp::SynthesizeEffect(bp::SoundEffect::Run, 0));
  source.SetLoop(true);
  object.AddComponent<MusicPlayer>();
  engine.Components().EndBuild();
  Step(27);  // 0.45 s
  EXPECT_FALSE(source.IsPlaying());
  // Six more frames make 33, or 0.55 s, just past the half second. With game time at a standstill,
  // only a delay counted in real time can end here.
  Step(6);
  EXPECT_TRUE(source.IsPlaying());
  bp::Time::SetScale(1.0f);
}

}  // namespace

// A shot on the left of the screen sounds from the left, one on the right from the right,
// and a source placed by the side it is seen from keeps that side when the pool reuses it.
TEST_F(AudioManagerTest, ASoundIsPlacedOnTheSideOfTheScreenItHappensOn) {
  // A pool of one makes every sound below use the same source, so a side left over from the shot
  // before would show.
  auto& manager = Manager(1);
  auto& eye = Create("Camera");
  eye.SetTag(bp::Camera::kMainCameraTag);
  eye.AddComponent<bp::Camera>();
  eye.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  Step();
  struct Case {
    bp::Vec3 where;
    float sign;  // -1 left, 0 middle, 1 right
  };
  // The last case lies to the right but behind the camera, where it has no side on the screen and
  // so counts as the middle.
  for (const Case& c : {Case{{-3.0f, 0.0f, 10.0f}, -1.0f}, Case{{3.0f, 0.0f, 10.0f}, 1.0f},
                        Case{{0.0f, 0.0f, 10.0f}, 0.0f}, Case{{3.0f, 0.0f, -10.0f}, 0.0f}}) {
    bp::AudioSource* source = manager.PlayOneShotAt(ClipLabel::GunFire, c.where);
    ASSERT_NE(source, nullptr);
    const float pan = source->Pan();
    if (c.sign == 0.0f) {
      EXPECT_NEAR(pan, 0.0f, 1e-4f) << c.where.x << " " << c.where.z;
    } else {
      // Multiplying by the sign folds both sides into one check: a pan of -0.4 on the left gives
      // 0.4.
      EXPECT_GT(pan * c.sign, 0.3f) << c.where.x;
      EXPECT_LT(std::abs(pan), 1.0f) << "the far ear still hears it";
    }
    // Frees the only source for the next case; a busy one would make the pool grow instead.
    source->Stop();
  }
  ASSERT_NE(manager.PlayOneShot(ClipLabel::GunFire, 0, 0), nullptr);
  EXPECT_EQ(manager.audioSourceManager->audioSources[0]->Pan(), 0.0f) << "a plain shot is central";
}
