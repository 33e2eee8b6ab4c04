// Through the real SDL2_mixer. The disk driver writes the mix to a file, so what the
// speakers would get can be measured; without SDL audio at all, these skip.
#include "platform/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/PeakLimiter.h"
#include "platform/engine/Log.h"
#include "support/TempDir.h"

namespace bp {
namespace {

constexpr float kAmplitude = 0.8f;
constexpr double kSeconds = 0.2;

ClipPtr Sine() {
  // 0.2 s at 22050 Hz make 4410 samples.
  std::vector<float> samples(static_cast<std::size_t>(kSeconds * 22050));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = kAmplitude * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / 22050);
  }
  return AudioClip::FromFloat("Sine", 22050, 1, std::move(samples));
}

std::vector<float> ReadFloats(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The division drops any bytes at the end that do not fill a whole float.
  std::vector<float> floats(bytes.size() / sizeof(float));
  std::memcpy(floats.data(), bytes.data(), floats.size() * sizeof(float));
  return floats;
}

// The mixer on SDL's disk driver, writing what it plays to `output`; null where it cannot.
std::unique_ptr<SdlMixerBackend> OpenOnDisk(const std::string& output, std::string& error) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  return SdlMixerBackend::Open(error);
}

// Waits up to three seconds for `voice` to end.
void WaitForTheEnd(const SdlMixerBackend& backend, VoiceId voice) {
  const auto start = std::chrono::steady_clock::now();
  while (backend.IsActive(voice) &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

class SdlMixerDisk : public ::testing::TestWithParam<float> {};

TEST_P(SdlMixerDisk, MixReachesTheDeviceAtTheVoicesVolume) {
  test::TempDir dir;
  const std::string output = (dir.Path() / "mix.raw").string();
  std::string error;
  auto backend = OpenOnDisk(output, error);
  if (!backend) GTEST_SKIP() << "SDL audio cannot start on the disk driver here: " << error;
  EXPECT_EQ(backend->Name(), "SDL2_mixer (disk)");

  const float volume = GetParam();
  ASSERT_TRUE(backend->Start(1, {Sine(), volume, 1.0f, false, false}));
  WaitForTheEnd(*backend, 1);
  EXPECT_FALSE(backend->IsActive(1)) << "the channel's end is reported";
  backend.reset();

  const std::vector<float> mix = ReadFloats(output);
  float peak = 0.0f;
  std::size_t sounding = 0;
  for (float sample : mix) {
    peak = std::max(peak, std::abs(sample));
    if (std::abs(sample) > 1e-4f) ++sounding;
  }
  EXPECT_NEAR(peak, kAmplitude * volume, 0.05f);
  const double expected = kSeconds * SdlMixerBackend::kDeviceRate * 2;
  EXPECT_NEAR(static_cast<double>(sounding), expected, expected * 0.1);
}

// Two loud voices at once, one on each side, over a third in the middle: the recording
// stays under full scale and its sides differ.
TEST(SdlMixerDiskMix, ALoudMixIsLimitedAndPannedVoicesTakeTheirSide) {
  test::TempDir dir;
  const std::string output = (dir.Path() / "mix.raw").string();
  std::string error;
  auto backend = OpenOnDisk(output, error);
  if (!backend) GTEST_SKIP() << "SDL audio cannot start on the disk driver here: " << error;
  ASSERT_TRUE(backend->Start(1, {Sine(), 1.0f, 1.0f, false, false, -1.0f}));
  ASSERT_TRUE(backend->Start(2, {Sine(), 1.0f, 1.5f, false, false, 1.0f}));
  ASSERT_TRUE(backend->Start(3, {Sine(), 1.0f, 1.25f, false, false, 0.0f}));
  WaitForTheEnd(*backend, 1);
  WaitForTheEnd(*backend, 3);
  backend.reset();

  const std::vector<float> mix = ReadFloats(output);
  ASSERT_FALSE(mix.empty());
  float peak = 0.0f;
  double leftEnergy = 0.0;
  double difference = 0.0;
  for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
    peak = std::max({peak, std::abs(mix[i]), std::abs(mix[i + 1])});
    leftEnergy += mix[i] * mix[i];
    difference += std::abs(mix[i] - mix[i + 1]);
  }
  // Summed, the sines reach 2.4; the device would clip them flat at full scale.
  EXPECT_LE(peak, PeakLimiter::kCeiling + 1e-3f);
  EXPECT_GT(peak, 0.5f) << "the mix is still loud";
  EXPECT_GT(difference, 0.05 * static_cast<double>(mix.size())) << "left and right differ";
  EXPECT_GT(leftEnergy, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Volumes, SdlMixerDisk, ::testing::Values(1.0f, 0.5f),
                         [](const auto& info) { return info.param == 1.0f ? "Full" : "Half"; });

// Whatever the game guesses about the machine's devices, a driver the player names wins.
TEST(AudioDevice, TheDriverNamedInTheEnvironmentWins) {
  test::TempDir dir;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (dir.Path() / "mix.raw").c_str(), 1);
  auto backend = OpenAudioBackend();
  ASSERT_NE(backend, nullptr);
  if (backend->Name() == "null") GTEST_SKIP() << "SDL audio cannot start here";
  EXPECT_EQ(backend->Name(), "SDL2_mixer (disk)");
}

TEST(AudioDevice, FallsBackToTheDummyDriverWhenTheDeviceFails) {
  // No driver has this name, so the first attempt to open a device must fail.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ScopedLogCapture log;
  auto backend = OpenAudioBackend();
  ASSERT_NE(backend, nullptr);
  if (backend->Name() == "null") {
    GTEST_SKIP() << "SDL has no dummy audio driver here; the game runs silent, as it should";
  }
  EXPECT_EQ(backend->Name(), "SDL2_mixer (dummy)");
  EXPECT_TRUE(log->Contains("mixing on SDL's dummy driver"));
  // Falling back is expected on such machines, so it must not be logged as a warning.
  EXPECT_EQ(log->Count(LogLevel::Warning, "Audio"), 0);
}

}  // namespace
}  // namespace bp
