#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bp::synth {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr std::size_t kSineSize = 2048;

// A table instead of std::sin per sample keeps start-up in the low milliseconds.
const std::array<float, kSineSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kSineSize + 1> values{};
    for (std::size_t i = 0; i <= kSineSize; ++i) {
      values[i] = std::sin(kTau * static_cast<float>(i) / kSineSize);
    }
    return values;
  }();
  return table;
}

// One period of the wave at `phase` in [0, 1).
float WaveAt(Wave wave, float phase, float duty) {
  switch (wave) {
    case Wave::Sine: {
      const float position = phase * kSineSize;
      const auto index = static_cast<std::size_t>(position);
      const float t = position - static_cast<float>(index);
      const auto& table = SineTable();
      return table[index] + (table[index + 1] - table[index]) * t;
    }
    case Wave::Triangle:
      return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

// Walks an envelope sample by sample without an exp per sample.
class EnvelopeWalk {
 public:
  EnvelopeWalk(const Envelope& envelope, std::size_t length)
      : attack_(std::max<std::size_t>(1, static_cast<std::size_t>(envelope.attack * kRate))),
        releaseStart_(length -
                      std::min(length, static_cast<std::size_t>(envelope.release * kRate))),
        length_(length),
        decayFactor_(std::exp(-envelope.decay / kRate)) {}

  float Next() {
    float level = decayLevel_;
    if (index_ < attack_) level *= static_cast<float>(index_) / static_cast<float>(attack_);
    if (index_ >= releaseStart_) {
      level *= static_cast<float>(length_ - index_) / static_cast<float>(length_ - releaseStart_);
    }
    decayLevel_ *= decayFactor_;
    ++index_;
    return level;
  }

 private:
  std::size_t attack_;
  std::size_t releaseStart_;
  std::size_t length_;
  float decayFactor_;
  float decayLevel_ = 1.0f;
  std::size_t index_ = 0;
};

// Per-sample multiplier of an exponential glide over `length` samples.
float GlideFactor(float from, float to, std::size_t length) {
  return std::pow(to / from, 1.0f / static_cast<float>(std::max<std::size_t>(1, length)));
}

float OnePoleCoefficient(float hz) {
  return 1.0f - std::exp(-kTau * std::min(hz, 0.45f * kRate) / kRate);
}

}  // namespace

float NoteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

SynthBuffer::SynthBuffer(float seconds, bool wraps)
    : samples_(static_cast<std::size_t>(seconds * kRate)), wraps_(wraps) {}

std::size_t SynthBuffer::Start(float seconds) const {
  return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate);
}

void SynthBuffer::Accumulate(std::size_t index, float value) {
  if (index < samples_.size()) {
    samples_[index] += value;
  } else if (wraps_ && !samples_.empty()) {
    samples_[index % samples_.size()] += value;
  }
}

void SynthBuffer::Add(const Tone& tone) {
  const std::size_t start = Start(tone.at);
  const std::size_t length = Start(tone.seconds);
  EnvelopeWalk envelope(tone.envelope, length);
  const float glide = GlideFactor(tone.startHz, tone.endHz, length);
  float hz = tone.startHz;
  float phase = 0.0f;
  float vibratoPhase = 0.0f;
  for (std::size_t i = 0; i < length; ++i) {
    const float vibrato = 1.0f + tone.vibratoDepth * WaveAt(Wave::Sine, vibratoPhase, 0.5f);
    Accumulate(start + i, tone.volume * envelope.Next() * WaveAt(tone.wave, phase, tone.duty));
    phase += hz * vibrato / kRate;
    phase -= std::floor(phase);
    vibratoPhase += tone.vibratoHz / kRate;
    vibratoPhase -= std::floor(vibratoPhase);
    hz *= glide;
  }
}

void SynthBuffer::Add(const Noise& noise) {
  const std::size_t start = Start(noise.at);
  const std::size_t length = Start(noise.seconds);
  EnvelopeWalk envelope(noise.envelope, length);
  const float glide = GlideFactor(noise.lowpassStartHz, noise.lowpassEndHz, length);
  const float highpass = noise.highpassHz > 0.0f ? OnePoleCoefficient(noise.highpassHz) : 0.0f;
  float cutoff = noise.lowpassStartHz;
  float lowpass = OnePoleCoefficient(cutoff);
  float low = 0.0f;
  float rumble = 0.0f;
  std::uint32_t state = noise.seed * 2654435761u + 1u;
  for (std::size_t i = 0; i < length; ++i) {
    // xorshift32: cheap, and the same on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
    low += lowpass * (white - low);
    rumble += highpass * (low - rumble);
    Accumulate(start + i, noise.volume * envelope.Next() * (low - rumble));
    cutoff *= glide;
    // The filter follows the glide every 32 samples; closer is inaudible and costs an exp.
    if (i % 32 == 31) lowpass = OnePoleCoefficient(cutoff);
  }
}

void SynthBuffer::Normalize(float peak) {
  float loudest = 0.0f;
  for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& sample : samples_) sample *= gain;
}

ClipPtr SynthBuffer::ToClip(std::string name) const {
  return AudioClip::FromFloat(std::move(name), kRate, 1, samples_);
}

}  // namespace bp::synth
