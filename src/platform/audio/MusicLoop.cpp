// The music: four bars at 120 beats a minute over C, A minor, F and G, with a bouncing
// bass, off-beat chord stabs, a simple tune and a light drum kit.
#include "platform/audio/SoundEffects.h"
#include "platform/audio/SynthBuffer.h"

namespace bp {
namespace {

using synth::Noise;
using synth::NoteHz;
using synth::SynthBuffer;
using synth::Tone;
using synth::Wave;

constexpr float kBeat = 0.5f;
constexpr int kBars = 4;
constexpr float kEighth = kBeat / 2.0f;
constexpr int kRest = -1;

struct Bar {
  int bass;      // root, MIDI note
  int chord[3];  // stab notes
  int tune[8];   // one note per eighth, or kRest
};

constexpr Bar kBarsOfTheLoop[kBars] = {
    {48, {60, 64, 67}, {72, 76, 79, 76, 74, 72, kRest, 67}},
    {45, {57, 60, 64}, {69, 72, 76, 72, 71, 69, kRest, 64}},
    {41, {53, 57, 60}, {65, 69, 72, 77, 76, 72, 69, 72}},
    {43, {55, 59, 62}, {74, 71, 67, 71, 74, 79, 77, 74}},
};

Tone Pitched(Wave wave, float at, float seconds, int note, float volume, float decay) {
  const float hz = NoteHz(note);
  return Tone{.wave = wave,
              .at = at,
              .seconds = seconds,
              .startHz = hz,
              .endHz = hz,
              .volume = volume,
              .envelope = {0.004f, decay, 0.03f}};
}

void AddBar(SynthBuffer& out, const Bar& bar, float start) {
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float at = start + kEighth * static_cast<float>(eighth);
    out.Add(Pitched(Wave::Triangle, at, 0.22f, bar.bass + (eighth % 2) * 12, 0.45f, 4.0f));
    if (eighth % 2 == 1) {
      for (int note : bar.chord) {
        Tone stab = Pitched(Wave::Square, at, 0.12f, note, 0.06f, 10.0f);
        stab.duty = 0.25f;
        out.Add(stab);
      }
    }
    if (const int note = bar.tune[eighth]; note != kRest) {
      Tone tune = Pitched(Wave::Triangle, at, 0.24f, note, 0.28f, 3.0f);
      tune.vibratoHz = 5.0f;
      tune.vibratoDepth = 0.004f;
      out.Add(tune);
      out.Add(Pitched(Wave::Sine, at, 0.2f, note + 12, 0.08f, 6.0f));
    }
  }
}

void AddDrums(SynthBuffer& out, float start, unsigned bar) {
  for (int beat = 0; beat < 4; ++beat) {
    const float at = start + kBeat * static_cast<float>(beat);
    if (beat % 2 == 0) {
      out.Add(Tone{.at = at,
                   .seconds = 0.18f,
                   .startHz = 150.0f,
                   .endHz = 45.0f,
                   .volume = 0.8f,
                   .envelope = {0.001f, 16.0f, 0.03f}});
    } else {
      out.Add(Noise{.at = at,
                    .seconds = 0.15f,
                    .volume = 0.4f,
                    .envelope = {0.001f, 22.0f, 0.03f},
                    .lowpassStartHz = 6000.0f,
                    .lowpassEndHz = 3000.0f,
                    .highpassHz = 800.0f,
                    .seed = 100u + bar * 4u + static_cast<unsigned>(beat)});
      out.Add(Tone{.at = at,
                   .seconds = 0.08f,
                   .startHz = 190.0f,
                   .endHz = 160.0f,
                   .volume = 0.2f,
                   .envelope = {0.001f, 30.0f, 0.02f}});
    }
    for (int half = 0; half < 2; ++half) {
      out.Add(Noise{.at = at + kEighth * static_cast<float>(half),
                    .seconds = 0.04f,
                    .volume = half == 0 ? 0.12f : 0.18f,
                    .envelope = {0.001f, 60.0f, 0.01f},
                    .highpassHz = 7000.0f,
                    .seed = 200u + bar * 8u + static_cast<unsigned>(beat * 2 + half)});
    }
  }
}

}  // namespace

ClipPtr SynthesizeMusic() {
  const float barSeconds = 4.0f * kBeat;
  SynthBuffer out(barSeconds * kBars, /*wraps=*/true);
  for (int i = 0; i < kBars; ++i) {
    const float start = barSeconds * static_cast<float>(i);
    AddBar(out, kBarsOfTheLoop[i], start);
    AddDrums(out, start, static_cast<unsigned>(i));
  }
  out.Normalize(0.7f);
  return out.ToClip("Music");
}

}  // namespace bp
