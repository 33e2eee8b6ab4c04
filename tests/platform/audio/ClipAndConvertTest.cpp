/*
 * Checks the two steps that sound data goes through before a device can play it: building a clip,
 * which refuses impossible formats, and turning that clip into interleaved stereo floats at the
 * device's rate. Pitch is applied in the second step, by changing how far apart the clip is read.
 * Both are driven by tables of cases, with samples few enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PcmConvert.h"

namespace bp {
namespace {

struct BadClip {
  const char* name;
  int rate;
  int channels;
  std::size_t samples;
};

class ClipValidation : public ::testing::TestWithParam<BadClip> {};

TEST_P(ClipValidation, RejectsWithTheClipsName) {
  const BadClip& bad = GetParam();
  try {
    AudioClip::FromFloat("Broken", bad.rate, bad.channels, std::vector<float>(bad.samples));
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    // The quotes are part of the search, so the message must give the clip's name in quotes.
    EXPECT_NE(std::string(error.what()).find("\"Broken\""), std::string::npos) << error.what();
  }
}

// Each case has one fault. Twelve samples are two whole frames of six channels, so only the
// channel count is wrong there, while five samples leave a stereo frame half filled.
INSTANTIATE_TEST_SUITE_P(Clips, ClipValidation,
                         ::testing::Values(BadClip{"ZeroRate", 0, 1, 4},
                                           BadClip{"NegativeRate", -44100, 1, 4},
                                           BadClip{"Surround", 44100, 6, 12},
                                           BadClip{"HalfAFrame", 44100, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Samples are scaled by 1/32768: -32768 gives exactly -1 and 16384 gives 0.5, but 32767 falls just
// short of 1, hence the tolerance. Clips with the same name still get different ids.
TEST(AudioClip, Int16SamplesReadAsFloats) {
  auto clip = AudioClip::FromInt16("Pcm", 8000, 2, {-32768, 16384, 0, 32767});
  EXPECT_EQ(clip->Frames(), 2u);
  EXPECT_DOUBLE_EQ(clip->Duration(), 2.0 / 8000.0);
  EXPECT_FLOAT_EQ(clip->Sample(0, 0), -1.0f);
  EXPECT_FLOAT_EQ(clip->Sample(0, 1), 0.5f);
  EXPECT_NEAR(clip->Sample(1, 1), 1.0f, 1e-4f);
  EXPECT_NE(clip->Id(), AudioClip::FromInt16("Pcm", 8000, 2, {0, 0})->Id());
}

struct ConvertCase {
  const char* name;
  int clipRate;
  int channels;
  std::vector<float> samples;
  int deviceRate;
  float pitch;
  std::vector<float> expected;  // interleaved stereo
};

class Convert : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(Convert, ToDeviceStereo) {
  const ConvertCase& c = GetParam();
  auto clip = AudioClip::FromFloat("Clip", c.clipRate, c.channels, c.samples);
  const std::vector<float> out = ToStereoFloat(*clip, c.deviceRate, c.pitch);
  // The sizes must agree before the loop, which uses one index for both vectors.
  ASSERT_EQ(out.size(), c.expected.size());
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], c.expected[i]) << i;
}

// Output ends at the clip's last frame rather than reading past it: two frames taken from rate 2
// to 4 give three, 0, 0.5 and 1, not four. At double pitch five frames are read at 0, 2 and 4.
// Finite values out of range are clipped to 1 or -1, but infinity becomes silence, as not a number
// does.
INSTANTIATE_TEST_SUITE_P(
    Cases, Convert,
    ::testing::Values(
        ConvertCase{"MonoToBothSides", 4, 1, {0.1f, 0.2f}, 4, 1.0f, {0.1f, 0.1f, 0.2f, 0.2f}},
        ConvertCase{"StereoKeepsSides",
                    4,
                    2,
                    {0.1f, -0.1f, 0.2f, -0.2f},
                    4,
                    1.0f,
                    {0.1f, -0.1f, 0.2f, -0.2f}},
        ConvertCase{"UpsampleInterpolates",
                    2,
                    1,
                    {0.0f, 1.0f},
                    4,
                    1.0f,
                    {0.0f, 0.0f, 0.5f, 0.5f, 1.0f, 1.0f}},
        ConvertCase{"DoublePitchHalvesLength",
                    4,
                    1,
                    {0.0f, 0.25f, 0.5f, 0.75f, 1.0f},
                    4,
                    2.0f,
                    {0.0f, 0.0f, 0.5f, 0.5f, 1.0f, 1.0f}},
        ConvertCase{
            "OutOfRangeIsClipped", 4, 1, {2.0f, -3.0f}, 4, 1.0f, {1.0f, 1.0f, -1.0f, -1.0f}},
        ConvertCase{"NotANumberIsSilence",
                    4,
                    1,
                    {std::nanf(""), INFINITY},
                    4,
                    1.0f,
                    {0.0f, 0.0f, 0.0f, 0.0f}},
        ConvertCase{"EmptyStaysEmpty", 4, 1, {}, 4, 1.0f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp
