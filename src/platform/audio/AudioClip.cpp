/*
 * Builds validated, immutable PCM clips and reads single samples back as floats. Both factories
 * note the sample count and hand their vector to Make, which checks the format before the
 * constructor turns the count into frames and takes the next id.
 */
#include "platform/audio/AudioClip.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>

namespace bp {
namespace {

// Atomic, so clips made on different threads still get different ids.
std::atomic<std::uint64_t> nextClipId{1};

}  // namespace

AudioClip::AudioClip(Checked, std::string name, int sampleRate, int channels, Samples samples,
                     std::size_t count)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(count / static_cast<std::size_t>(channels)),
      id_(nextClipId++),
      samples_(std::move(samples)) {}

ClipPtr AudioClip::Make(std::string name, int sampleRate, int channels, Samples samples,
                        std::size_t count) {
  if (sampleRate <= 0) {
    throw std::invalid_argument(
        fmt::format("audio clip \"{}\": sample rate {} is not positive", name, sampleRate));
  }
  if (channels != 1 && channels != 2) {
    throw std::invalid_argument(
        fmt::format("audio clip \"{}\": {} channels; only mono and stereo play", name, channels));
  }
  // Channels is 1 or 2 by now, so only an odd stereo count can fail: 7 samples throw in stereo and
  // pass in mono.
  if (count % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument(
        fmt::format("audio clip \"{}\": {} samples do not make whole stereo frames", name, count));
  }
  return std::make_shared<const AudioClip>(Checked{}, std::move(name), sampleRate, channels,
                                           std::move(samples), count);
}

ClipPtr AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                             std::vector<float> samples) {
  // Read before the move below, after which the vector's size can't be relied on.
  const std::size_t count = samples.size();
  return Make(std::move(name), sampleRate, channels, std::move(samples), count);
}

ClipPtr AudioClip::FromInt16(std::string name, int sampleRate, int channels,
                             std::vector<std::int16_t> samples) {
  const std::size_t count = samples.size();
  return Make(std::move(name), sampleRate, channels, std::move(samples), count);
}

float AudioClip::Sample(std::size_t frame, int channel) const {
  // Frame 3, channel 1 of a stereo clip is index 3 * 2 + 1 = 7. The index is not range-checked;
  // callers keep frame below Frames() and channel below Channels().
  const std::size_t index =
      frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
  if (const auto* floats = std::get_if<std::vector<float>>(&samples_)) return (*floats)[index];
  return static_cast<float>(std::get<std::vector<std::int16_t>>(samples_)[index]) / 32768.0f;
}

}  // namespace bp
