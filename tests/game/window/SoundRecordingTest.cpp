// A minute of the bot playing in a window, its sound recorded by SDL's disk driver: what the
// speakers would get. Skips without a display.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "GameProcess.h"
#include "platform/audio/PeakLimiter.h"
#include "support/TempDir.h"

namespace {

// Frames per second of the recording, where a frame is one left and one right sample. It must
// equal the rate the game mixes at, or the measured length comes out wrong.
constexpr int kMixRate = 48000;

struct Recording {
  double seconds = 0.0;
  float peak = 0.0f;
  // Counts samples, not frames: a frame too loud on both sides adds two.
  long beyondFullScale = 0;
  double meanSideDifference = 0.0;
};

// Reads the file as raw 32-bit floats, left and right in turn, with no header. One second is 48000
// frames of 8 bytes, or 384000 bytes. A missing or empty file gives a Recording of zeros.
Recording Measure(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  std::vector<float> mix(bytes.size() / sizeof(float));
  std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
  Recording recording;
  const std::size_t frames = mix.size() / 2;
  recording.seconds = static_cast<double>(frames) / kMixRate;
  double difference = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const float left = mix[2 * i];
    const float right = mix[2 * i + 1];
    recording.peak = std::max({recording.peak, std::abs(left), std::abs(right)});
    recording.beyondFullScale += (std::abs(left) > 1.0f) + (std::abs(right) > 1.0f);
    difference += std::abs(left - right);
  }
  // An empty recording keeps the mean at 0 instead of dividing by zero.
  if (frames > 0) recording.meanSideDifference = difference / static_cast<double>(frames);
  return recording;
}

TEST(SoundRecordingTest, AMinuteOfPlayNeverClipsAndHasTwoSides) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
  bp::test::TempDir dir;
  const std::string mix = (dir.Path() / "mix.raw").string();
  // The disk driver needs no sound card and writes the mix to the named file. The bot would play
  // on, so RunGame ends it after 60 seconds.
  const bp::test::Finished run = bp::test::RunGame(
      {"--autoplay", "--seed", "3", "--data-dir", (dir.Path() / "data").string()},
      {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + mix}, {.elapsed = std::chrono::seconds(60)});
  ASSERT_NE(run.output.find("round 1:"), std::string::npos) << "the bot played on\n" << run.output;

  const Recording recording = Measure(mix);
  // Ten seconds are left for start-up and shutdown, when no sound may be written.
  EXPECT_GT(recording.seconds, 50.0) << run.output;
  EXPECT_EQ(recording.beyondFullScale, 0);
  EXPECT_LE(recording.peak, bp::PeakLimiter::kCeiling + 1e-3f);
  // Silence would pass both limits above, so a least loudness is asked for too.
  EXPECT_GT(recording.peak, 0.2f) << "the game made sound";
  // The same signal on both sides would give exactly 0.
  EXPECT_GT(recording.meanSideDifference, 1e-4) << "left and right differ";
}

}  // namespace
