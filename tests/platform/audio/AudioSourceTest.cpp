/*
 * Drives audio sources and the global listener through a null backend that records voices instead
 * of sounding them. A test builds clips of known length, attaches them to sources and lets time
 * pass with Step, mostly in frames of 0.1 s, so that a sound's end can be counted in frames. The
 * backend then tells what was ever started, in order, and which voices are still active with their
 * volume, pause and loop state.
 */
#include "platform/audio/AudioSource.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AudioFixture.h"
#include "platform/audio/AudioListener.h"

namespace bp {
namespace {

class AudioSourceTest : public test::AudioFixture {
 protected:
  // A null clip is allowed and gives a source that has nothing of its own to play but can still
  // play one-shots.
  AudioSource& MakeSource(const ClipPtr& clip) {
    auto& source = Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(clip);
    return source;
  }
};

struct LengthCase {
  const char* name;
  float pitch;
  // The clip's length over its pitch, rounded up to whole frames: at pitch 2 the clip lasts 0.25
  // s, which is 2.5 frames, so it is still playing after two and done after three.
  int framesPlaying;  // 0.1 s frames; a 0.5 s clip
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ClipLength : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ClipLength, PlaysForItsLengthOverItsPitch) {
  auto& source = MakeSource(Clip("Beep", 0.5));
  source.SetPitch(GetParam().pitch);
  source.Play();
  int frames = 0;
  // The cap of 100 frames makes a sound that never ends fail the count below instead of hanging
  // the test.
  while (source.IsPlaying() && frames < 100) {
    Step(1, 0.1);
    ++frames;
  }
  EXPECT_EQ(frames, GetParam().framesPlaying);
  ASSERT_EQ(null->Started().size(), 1u);
  EXPECT_EQ(null->Started()[0].clip, "Beep");
  EXPECT_FLOAT_EQ(null->Started()[0].pitch, GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(Pitch, ClipLength,
                         ::testing::Values(LengthCase{"Normal", 1.0f, 5},
                                           LengthCase{"Double", 2.0f, 3},
                                           LengthCase{"Half", 0.5f, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, LoopPlaysOnUntilStopped) {
  auto& source = MakeSource(Clip("Music", 0.5));
  source.SetLoop(true);
  source.Play();
  // Two seconds, four times the clip's length, so only looping can keep it playing.
  Step(20, 0.1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(OnlyVoice().loop);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(null->Active().empty());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheStart) {
  auto& source = MakeSource(Clip("Beep", 0.5));
  source.Play();
  Step(3, 0.1);
  source.Play();
  // In all 0.7 s have passed, more than the clip's 0.5 s, but only 0.4 s since the second play.
  // The counts below show that a second voice was started and that it replaced the first.
  Step(4, 0.1);
  EXPECT_TRUE(source.IsPlaying()) << "the second play has 0.1 s left";
  EXPECT_EQ(null->Started().size(), 2u);
  EXPECT_EQ(null->Active().size(), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayResumes) {
  auto& source = MakeSource(Clip("Beep", 0.5));
  source.Play();
  Step(3, 0.1);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  // One second of pause is twice the clip's length, yet none of it counts: 0.3 s are played before
  // it, and the two steps after resuming reach 0.4 s and then the end at 0.5 s.
  Step(10, 0.1);
  EXPECT_TRUE(OnlyVoice().paused);
  source.Play();
  EXPECT_EQ(null->Started().size(), 1u) << "resumed, not restarted";
  Step(1, 0.1);
  EXPECT_TRUE(source.IsPlaying());
  Step(1, 0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeReachesWhatPlaysAndIsClamped) {
  auto& source = MakeSource(Clip("Beep", 1.0));
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.5f);
  source.SetVolume(3.0f);
  EXPECT_FLOAT_EQ(OnlyVoice().volume, 1.0f);
  // NaN needs a rule of its own, since it compares false with both bounds and would slip through a
  // plain clamp; it becomes silence.
  source.SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
  EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.0f);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesEverySound) {
  auto& source = MakeSource(Clip("Beep", 1.0));
  source.SetVolume(0.5f);
  source.Play();
  AudioListener::SetVolume(0.4f);
  // The voice gets the product, 0.5 * 0.4 = 0.2, while the source keeps its own volume.
  EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.2f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.4f);
  source.SetVolume(1.0f);
  EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.4f);
  AudioListener::SetVolume(0.0f);
  source.PlayOneShot(Clip("Shot", 0.2));
  EXPECT_FLOAT_EQ(null->Started().back().volume, 0.0f) << "a muted listener mutes new sounds";
  AudioListener::SetVolume(1.0f);
  // Both the clip and the one-shot that started silent must follow the listener back up.
  for (const auto& [id, voice] : null->Active()) EXPECT_FLOAT_EQ(voice.volume, 1.0f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySoundAndKeepsOwnPauses) {
  auto& music = MakeSource(Clip("Music", 1.0));
  auto& effect = MakeSource(Clip("Beep", 1.0));
  music.Play();
  effect.Play();
  // This pause belongs to the source itself and has to outlast the listener's pause and resume.
  effect.Pause();
  AudioListener::SetPaused(true);
  auto& late = MakeSource(Clip("Late", 1.0));
  late.Play();
  for (const auto& [id, voice] : null->Active()) EXPECT_TRUE(voice.paused) << voice.clip;
  AudioListener::SetPaused(false);
  std::map<std::string, bool> paused;
  // Keyed by clip name, so the comparison does not depend on the order of the voices.
  for (const auto& [id, voice] : null->Active()) paused[voice.clip] = voice.paused;
  EXPECT_EQ(paused,
            (std::map<std::string, bool>{{"Beep", true}, {"Late", false}, {"Music", false}}));
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithIt) {
  auto& source = MakeSource(Clip("Music", 5.0));
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(Clip("Shot", 0.2), 0.5f);
  source.PlayOneShot(Clip("Shot", 0.2));
  EXPECT_EQ(source.Clip()->Name(), "Music");
  EXPECT_EQ(null->Active().size(), 3u);
  // Index 1 is the first one-shot, after the music: the source's 0.5 times its own scale of 0.5
  // gives 0.25.
  EXPECT_FLOAT_EQ(null->Started()[1].volume, 0.25f);
  EXPECT_FALSE(null->Started()[1].loop);
  source.Stop();
  EXPECT_TRUE(null->Active().empty());
}

TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlaying) {
  auto& source = MakeSource(nullptr);
  source.PlayOneShot(Clip("Shot", 0.2));
  EXPECT_TRUE(source.IsPlaying());
  Step(3, 0.1);
  EXPECT_FALSE(source.IsPlaying());
}

// A headless run plays thousands of sounds: the null device keeps only the latest starts.
TEST_F(AudioSourceTest, FinishedSoundsAreLetGoAndOnlyTheLatestStartsKept) {
  auto& source = MakeSource(nullptr);
  // Ten more than the history holds, so shots 0 to 9 drop out and "Shot 10" becomes the oldest one
  // kept.
  const int sounds = static_cast<int>(NullAudioBackend::kStartHistory) + 10;
  for (int i = 0; i < sounds; ++i) {
    source.PlayOneShot(Clip(fmt::format("Shot {}", i).c_str(), 0.1));
    // Twice the length of the shot, so each has ended before the next one starts.
    Step(2, 0.1);
  }
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(null->Active().empty());
  ASSERT_EQ(null->Started().size(), NullAudioBackend::kStartHistory);
  EXPECT_EQ(null->Started().front().clip, "Shot 10");
  EXPECT_EQ(null->Started().back().clip, fmt::format("Shot {}", sounds - 1));
}

TEST_F(AudioSourceTest, NothingToPlayPlaysNothing) {
  auto& source = MakeSource(nullptr);
  source.Play();
  source.PlayOneShot(nullptr);
  // Zero seconds make a clip without a single sample, which must not start a voice either.
  source.PlayOneShot(Clip("Empty", 0.0));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(null->Started().empty());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStops) {
  auto& kept = MakeSource(Clip("Kept", 5.0));
  auto& disabled = MakeSource(Clip("Disabled", 5.0));
  auto& destroyed = MakeSource(Clip("Destroyed", 5.0));
  for (AudioSource* source : {&kept, &disabled, &destroyed}) source->Play();
  disabled.Owner().SetActive(false);
  Destroy(destroyed.Owner());
  Step();
  // Must stop the test on a wrong count, because OnlyVoice reads the first active voice even when
  // there is none.
  ASSERT_EQ(null->Active().size(), 1u);
  EXPECT_EQ(OnlyVoice().clip, "Kept");
}

}  // namespace
}  // namespace bp
