// The limiter on the finished mix and the pan law of a voice.
#include "platform/audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace bp {
namespace {

constexpr int kRate = 44100;

// The largest absolute sample over both channels, which lie interleaved as left, right.
float Peak(const std::vector<float>& stereo) {
  float peak = 0.0f;
  for (float sample : stereo) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(PeakLimiterTest, AQuietMixPassesUntouched) {
  PeakLimiter limiter(kRate);
  std::vector<float> mix{0.5f, -0.5f, 0.89f, -0.2f};
  const std::vector<float> before = mix;
  // The second argument counts stereo frames, not samples: four floats are two frames.
  limiter.Process(mix.data(), 2);
  EXPECT_EQ(mix, before);
}

TEST(PeakLimiterTest, ALoudPeakIsHeldAtTheCeilingAndTheGainComesBack) {
  PeakLimiter limiter(kRate);
  // Music at 0.6 with three shots of 0.9 landing on it: 1.5 at the peak.
  std::vector<float> mix(2 * kRate, 0.6f);
  // Frames 1000 to 1299, about 7 ms, set on both channels.
  for (int i = 1000; i < 1300; ++i) mix[2 * i] = mix[2 * i + 1] = 1.5f;
  limiter.Process(mix.data(), kRate);
  EXPECT_LE(Peak(mix), PeakLimiter::kCeiling + 1e-6f);
  EXPECT_NEAR(mix[2 * 1000], PeakLimiter::kCeiling, 1e-6f) << "the first loud sample is held";
  // Only 100 frames, about 2 ms, after the burst: the gain is still on its way back up.
  EXPECT_LT(mix[2 * 1400], 0.6f) << "the music ducks just after";
  EXPECT_NEAR(mix[2 * (kRate - 1)], 0.6f, 1e-3f) << "and comes back within the second";
}

TEST(PeakLimiterTest, SamplesThatAreNotNumbersBecomeSilence) {
  PeakLimiter limiter(kRate);
  std::vector<float> mix{std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), 0.3f, 0.3f};
  limiter.Process(mix.data(), 2);
  EXPECT_EQ(mix[0], 0.0f);
  EXPECT_EQ(mix[1], 0.0f);
  // Had the infinite sample counted as a peak, the gain would have dropped and the 0.3 after it
  // would come out quieter.
  EXPECT_EQ(limiter.Gain(), 1.0f) << "a bad sample does not duck the rest";
  EXPECT_EQ(mix[2], 0.3f);
}

TEST(PanGainsTest, TheNearSideKeepsItsLevel) {
  struct Case {
    float pan;
    float left;
    float right;
  };
  // The far side gets 1 - |pan|, so 0.5 leaves the left at 0.5 and the right at 1. A pan of 3 is
  // held to 1, and NaN counts as the centre.
  for (const Case& c : {Case{0.0f, 1.0f, 1.0f}, Case{-1.0f, 1.0f, 0.0f}, Case{1.0f, 0.0f, 1.0f},
                        Case{0.5f, 0.5f, 1.0f}, Case{-0.25f, 1.0f, 0.75f}, Case{3.0f, 0.0f, 1.0f},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f}}) {
    const PanGains gains = GainsOfPan(c.pan);
    EXPECT_FLOAT_EQ(gains.left, c.left) << c.pan;
    EXPECT_FLOAT_EQ(gains.right, c.right) << c.pan;
  }
}

}  // namespace
}  // namespace bp
