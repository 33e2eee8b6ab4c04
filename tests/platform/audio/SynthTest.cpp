/*
 * Judges the synthesized sound bank by its sample values. The suite synthesizes the bank once and
 * the cases read it through one shared pointer; ScanClip reduces a clip to a finite flag, a peak
 * and a mean, which the effect and music cases hold to limits. Other cases compare clips sample by
 * sample, to show that variants differ from one another and that a second synthesis repeats the
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/SoundEffects.h"

namespace bp {
namespace {

// Every sample, and the loudest one.
struct Scan {
  bool finite = true;
  float peak = 0.0f;
  double mean = 0.0;  // an offset wastes headroom and thumps when the sound starts
};

// Reads channel 0 only. The finite flag stays false after one NaN or infinity, and it is needed
// beside the peak: std::max(peak, NaN) keeps the old peak, so a NaN would not show there.
Scan ScanClip(const AudioClip& clip) {
  Scan scan;
  for (std::size_t i = 0; i < clip.Frames(); ++i) {
    const float sample = clip.Sample(i, 0);
    scan.finite = scan.finite && std::isfinite(sample);
    scan.peak = std::max(scan.peak, std::abs(sample));
    scan.mean += sample;
  }
  // An empty clip keeps a mean and a peak of 0 instead of dividing by zero.
  if (clip.Frames() > 0) scan.mean /= static_cast<double>(clip.Frames());
  return scan;
}

class SynthTest : public ::testing::Test {
 protected:
  // Made once: every case reads the same bank, as the game does.
  static void SetUpTestSuite() { bank = std::make_unique<SoundBank>(SynthesizeSoundBank()); }
  // Frees the bank once the last case has run, rather than at static destruction.
  static void TearDownTestSuite() { bank.reset(); }
  static inline std::unique_ptr<SoundBank> bank;
};

TEST_F(SynthTest, EveryEffectHasAudibleCleanVariants) {
  for (std::size_t i = 0; i < kSoundEffectCount; ++i) {
    const auto effect = static_cast<SoundEffect>(i);
    const auto& variants = bank->Variants(effect);
    ASSERT_EQ(static_cast<int>(variants.size()), VariantCount(effect)) << SoundEffectName(effect);
    for (const ClipPtr& clip : variants) {
      SCOPED_TRACE(clip->Name());
      EXPECT_GT(clip->Duration(), 0.05);
      EXPECT_LT(clip->Duration(), 3.0);
      const Scan scan = ScanClip(*clip);
      EXPECT_TRUE(scan.finite);
      EXPECT_LE(scan.peak, 1.0f);
      EXPECT_GT(scan.peak, 0.3f) << "too quiet to hear in the mix";
      EXPECT_LT(std::abs(scan.mean), 0.01);
    }
  }
}

TEST_F(SynthTest, VariantsSoundDifferent) {
  for (std::size_t i = 0; i < kSoundEffectCount; ++i) {
    const auto& variants = bank->Variants(static_cast<SoundEffect>(i));
    // Two variants count as the same only if length and every sample agree. The set drops such a
    // repeat, so three variants with two alike give 2 against 3.
    std::set<std::vector<float>> distinct;
    for (const ClipPtr& clip : variants) {
      std::vector<float> samples(clip->Frames());
      for (std::size_t f = 0; f < samples.size(); ++f) samples[f] = clip->Sample(f, 0);
      distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), variants.size()) << SoundEffectName(static_cast<SoundEffect>(i));
  }
}

TEST_F(SynthTest, NamesSayEffectAndVariant) {
  // The index counts from zero and the name from one, so [2] is "GunFire 3".
  EXPECT_EQ(bank->Variants(SoundEffect::GunFire)[2]->Name(), "GunFire 3");
  EXPECT_EQ(bank->music->Name(), "Music");
}

TEST_F(SynthTest, SameSoundsOnEveryStart) {
  // Made alone and after the whole bank, so exact equality also means that this clip carries
  // nothing over from those synthesized before it.
  const ClipPtr again = SynthesizeEffect(SoundEffect::Splat, 1);
  const ClipPtr first = bank->Variants(SoundEffect::Splat)[1];
  // The loop indexes both clips by the length of one, so a difference in length has to end the
  // case here.
  ASSERT_EQ(again->Frames(), first->Frames());
  for (std::size_t f = 0; f < first->Frames(); ++f) {
    ASSERT_EQ(again->Sample(f, 0), first->Sample(f, 0)) << f;
  }
}

TEST_F(SynthTest, MusicIsAFourBarLoopThatJoinsWithoutAClick) {
  const AudioClip& music = *bank->music;
  EXPECT_NEAR(music.Duration(), 8.0, 0.01);
  const Scan scan = ScanClip(music);
  EXPECT_TRUE(scan.finite);
  EXPECT_LE(scan.peak, 1.0f);
  EXPECT_LT(std::abs(scan.mean), 0.01);
  // Across the loop point the wave moves no more than it does between 99 in 100 neighbours
  // inside; a cut-off tail would jump.
  std::vector<float> steps;
  // Starts at 1 because each step looks back one sample; n frames give n - 1 steps.
  for (std::size_t i = 1; i < music.Frames(); ++i) {
    steps.push_back(std::abs(music.Sample(i, 0) - music.Sample(i - 1, 0)));
  }
  std::sort(steps.begin(), steps.end());
  const float seam = std::abs(music.Sample(0, 0) - music.Sample(music.Frames() - 1, 0));
  // Multiplying first keeps the integer division from giving 0: of 1000 sorted steps this picks
  // index 990, which 990 others do not exceed.
  EXPECT_LE(seam, steps[steps.size() * 99 / 100]);
}

}  // namespace
}  // namespace bp
