#pragma once
// The synth's drawing board: a mono buffer that tones and noise bursts are added into.
// Everything is deterministic (noise from its own seed, never the game's random source),
// so the same sounds come out on every start. A wrapping buffer folds tails that run past
// its end back to the start, which makes a music loop seamless.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace bp::synth {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw };

// Loudness over time: a linear attack, an exponential decay and a linear release at the end.
struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.0f;     // per second; 0 holds the level until the release
  float release = 0.02f;  // seconds of fade at the end
};

struct Tone {
  Wave wave = Wave::Sine;
  float at = 0.0f;       // seconds into the buffer
  float seconds = 0.2f;  // length
  float startHz = 440.0f;
  float endHz = 440.0f;  // glides exponentially from startHz
  float volume = 0.5f;
  Envelope envelope;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the frequency
  float duty = 0.5f;          // square waves: share of the period spent high
};

struct Noise {
  float at = 0.0f;
  float seconds = 0.2f;
  float volume = 0.5f;
  Envelope envelope;
  float lowpassStartHz = 8000.0f;  // the brightness, gliding exponentially
  float lowpassEndHz = 8000.0f;
  float highpassHz = 0.0f;  // 0 keeps the lows
  std::uint32_t seed = 1;
};

float NoteHz(int midiNote);

// Shorthands for the recipes.
// A tone gliding from one pitch to another.
Tone Glide(Wave wave, float at, float seconds, float fromHz, float toHz, float volume,
           Envelope envelope);
// A tone held at one pitch.
inline Tone Note(Wave wave, float at, float seconds, float hz, float volume, Envelope envelope) {
  return Glide(wave, at, seconds, hz, hz, volume, envelope);
}
// Noise through a low-pass gliding from `fromHz` to `toHz`, above `highpassHz`.
Noise Hiss(float at, float seconds, float volume, Envelope envelope, float fromHz, float toHz,
           float highpassHz, std::uint32_t seed);

class SynthBuffer {
 public:
  SynthBuffer(float seconds, bool wraps = false);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Scales the whole buffer so that its loudest sample is `peak`.
  void Normalize(float peak);
  ClipPtr ToClip(std::string name) const;

  const std::vector<float>& Samples() const { return samples_; }

 private:
  // Adds into the buffer; past its end the value wraps or is dropped.
  void Accumulate(std::size_t index, float value);
  std::size_t Start(float seconds) const;

  std::vector<float> samples_;
  bool wraps_;
};

}  // namespace bp::synth
