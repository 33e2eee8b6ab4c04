#pragma once
// A sound in memory: PCM samples, interleaved when stereo, at their own sample rate.
// Clips are immutable and shared between the sources that play them; a backend may keep
// a converted copy keyed by Id() for as long as the clip lives.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace bp {

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // Throws std::invalid_argument for a rate that is not positive, a channel count other
  // than 1 or 2, or a sample count that is not a whole number of frames.
  static ClipPtr FromFloat(std::string name, int sampleRate, int channels,
                           std::vector<float> samples);
  static ClipPtr FromInt16(std::string name, int sampleRate, int channels,
                           std::vector<std::int16_t> samples);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  std::size_t Frames() const { return frames_; }
  double Duration() const { return static_cast<double>(frames_) / sampleRate_; }
  // Never reused within a run, unlike addresses.
  std::uint64_t Id() const { return id_; }

  // One sample as a float, int16 scaled to [-1, 1).
  float Sample(std::size_t frame, int channel) const;

 private:
  using Samples = std::variant<std::vector<float>, std::vector<std::int16_t>>;
  // Only the factories can name it, so every clip is checked and shared.
  struct Checked {};

 public:
  AudioClip(Checked, std::string name, int sampleRate, int channels, Samples samples,
            std::size_t count);

 private:
  static ClipPtr Make(std::string name, int sampleRate, int channels, Samples samples,
                      std::size_t count);

  std::string name_;
  int sampleRate_;
  int channels_;
  std::size_t frames_;
  std::uint64_t id_;
  Samples samples_;
};

}  // namespace bp
