/*
 * Renders tones and filtered noise by adding them sample by sample into one mono float buffer, so
 * layers can be added in any order. Each Add converts seconds to sample counts, then advances an
 * envelope, a wave or noise source and a gliding frequency together. The two Add overloads share
 * only the buffer, and Accumulate decides what happens past its end. Sums may exceed 1 while
 * layers pile up; Normalize, run after the last Add and before ToClip, brings them to the wanted
 * peak.
 */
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
    // The extra last entry closes the period, so interpolation at index 2047 can still read index
    // + 1.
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
      // Phase 0.25 gives position 512, the crest. A phase of 1 would read past the table, so
      // callers wrap first.
      const float position = phase * kSineSize;
      const auto index = static_cast<std::size_t>(position);
      const float t = position - static_cast<float>(index);
      const auto& table = SineTable();
      return table[index] + (table[index + 1] - table[index]) * t;
    }
    case Wave::Triangle:
      return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    // With duty 0.25 the levels are 1.5 and -0.5, which average to zero over the period.
    case Wave::Square:
      // Less the mean, so that narrow pulses add no offset to the mix.
      return (phase < duty ? 1.0f : -1.0f) - (2.0f * duty - 1.0f);
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

// Walks an envelope sample by sample: ramps and a decay factor, no exp or division per sample.
class EnvelopeWalk {
 public:
  // When the sound is too short for both ramps, the attack wins: length 100, attack 80 and release
  // 50 samples leave the release only 20. The max calls avoid dividing by zero when a ramp is
  // empty.
  EnvelopeWalk(const Envelope& envelope, std::size_t length)
      : attackEnd_(std::min(length, Samples(envelope.attack))),
        releaseStart_(length - std::min(length - attackEnd_, Samples(envelope.release))),
        attackStep_(1.0f / static_cast<float>(std::max<std::size_t>(1, attackEnd_))),
        releaseStep_(1.0f / static_cast<float>(std::max<std::size_t>(1, length - releaseStart_))),
        decayFactor_(std::exp(-envelope.decay / kRate)) {}

  // Call once per sample, in order. A four-sample attack gives 0.25, 0.5, 0.75, 1; a four-sample
  // release gives 0.75, 0.5, 0.25, 0. The decay runs from the first sample and multiplies both.
  float Next() {
    if (index_ < attackEnd_) {
      ramp_ = static_cast<float>(index_ + 1) * attackStep_;
    } else if (index_ >= releaseStart_) {
      ramp_ = std::max(0.0f, ramp_ - releaseStep_);
    }
    const float level = ramp_ * decayLevel_;
    decayLevel_ *= decayFactor_;
    ++index_;
    return level;
  }

 private:
  static std::size_t Samples(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

  // The initialisers read earlier members, so attackEnd_ must stay declared before releaseStart_,
  // and both before the steps.
  std::size_t attackEnd_;
  std::size_t releaseStart_;
  float attackStep_;
  float releaseStep_;
  float decayFactor_;
  float ramp_ = 1.0f;
  float decayLevel_ = 1.0f;
  std::size_t index_ = 0;
};

// Keeps a phase in [0, 1); steps are always under one period.
inline float Wrap(float phase) {
  return phase >= 1.0f ? phase - 1.0f : phase;
}

// Per-sample multiplier of an exponential glide over `length` samples.
float GlideFactor(float from, float to, std::size_t length) {
  // From 400 to 100 Hz over 2 samples the factor is 0.5: 400, 200, 100. Both frequencies must be
  // above zero.
  return std::pow(to / from, 1.0f / static_cast<float>(std::max<std::size_t>(1, length)));
}

// The share of the distance to its input that a low-pass covers per sample. The cap at 0.45 of the
// rate, 9922.5 Hz, stays below half the sample rate.
float OnePoleCoefficient(float hz) {
  return 1.0f - std::exp(-kTau * std::min(hz, 0.45f * kRate) / kRate);
}

}  // namespace

float NoteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

Tone Glide(Wave wave, float at, float seconds, float fromHz, float toHz, float volume,
           Envelope envelope) {
  Tone tone;
  tone.wave = wave;
  tone.at = at;
  tone.seconds = seconds;
  tone.startHz = fromHz;
  tone.endHz = toHz;
  tone.volume = volume;
  tone.envelope = envelope;
  return tone;
}

Noise Hiss(float at, float seconds, float volume, Envelope envelope, float fromHz, float toHz,
           float highpassHz, std::uint32_t seed) {
  Noise noise;
  noise.at = at;
  noise.seconds = seconds;
  noise.volume = volume;
  noise.envelope = envelope;
  noise.lowpassStartHz = fromHz;
  noise.lowpassEndHz = toHz;
  noise.highpassHz = highpassHz;
  noise.seed = seed;
  return noise;
}

SynthBuffer::SynthBuffer(float seconds, bool wraps)
    : samples_(static_cast<std::size_t>(seconds * kRate)), wraps_(wraps) {}

// Serves for lengths as well as positions. Negative times become 0, because converting a negative
// float to an unsigned type is undefined.
std::size_t SynthBuffer::Start(float seconds) const {
  return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate);
}

void SynthBuffer::Accumulate(std::size_t index, float value) {
  if (index < samples_.size()) {
    samples_[index] += value;
  } else if (wraps_ && !samples_.empty()) {
    // In a wrapping buffer of 100 samples, index 130 lands on 30; the modulo also folds tails
    // longer than the whole buffer.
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
  const bool vibrates = tone.vibratoDepth != 0.0f;
  const float vibratoStep = tone.vibratoHz / kRate;
  for (std::size_t i = 0; i < length; ++i) {
    Accumulate(start + i, tone.volume * envelope.Next() * WaveAt(tone.wave, phase, tone.duty));
    // Phase accumulates step by step, so a changing pitch bends the wave without a jump. Vibrato
    // scales only this step and leaves hz to the glide.
    float step = hz / kRate;
    if (vibrates) {
      step *= 1.0f + tone.vibratoDepth * WaveAt(Wave::Sine, vibratoPhase, 0.5f);
      vibratoPhase = Wrap(vibratoPhase + vibratoStep);
    }
    phase = Wrap(phase + step);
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
  // xorshift can never leave a zero state; the + 1 keeps seed 0 out of it.
  std::uint32_t state = noise.seed * 2654435761u + 1u;
  for (std::size_t i = 0; i < length; ++i) {
    // xorshift32: cheap, and the same on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
    low += lowpass * (white - low);
    // rumble tracks the slow part of low, and subtracting it leaves the highs. With a coefficient
    // of 0 it stays 0 and nothing is removed.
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
  // A silent or empty buffer has no peak to scale and would divide by zero.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& sample : samples_) sample *= gain;
}

ClipPtr SynthBuffer::ToClip(std::string name) const {
  return AudioClip::FromFloat(std::move(name), kRate, 1, samples_);
}

}  // namespace bp::synth
