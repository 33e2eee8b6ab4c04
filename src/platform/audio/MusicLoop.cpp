// The music: four bars at 120 beats a minute over C, A minor, F and G, with a bouncing
// bass, off-beat chord stabs, a simple tune and a light drum kit.
#include "platform/audio/SoundEffects.h"
#include "platform/audio/SynthBuffer.h"

namespace bp {
namespace {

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

constexpr float kOpen = 20000.0f;  // a low-pass that lets everything through

Tone Pitched(Wave wave, float at, float seconds, int note, float volume, float decay) {
  return synth::Note(wave, at, seconds, NoteHz(note), volume, {0.004f, decay, 0.03f});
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
    const unsigned seed = bar * 8u + static_cast<unsigned>(beat) * 2u;
    if (beat % 2 == 0) {
      out.Add(synth::Glide(Wave::Sine, at, 0.18f, 150.0f, 45.0f, 0.8f, {0.001f, 16.0f, 0.03f}));
    } else {
      out.Add(synth::Hiss(at, 0.15f, 0.4f, {0.001f, 22.0f, 0.03f}, 6000.0f, 3000.0f, 800.0f,
                          100u + seed));
      out.Add(synth::Glide(Wave::Sine, at, 0.08f, 190.0f, 160.0f, 0.2f, {0.001f, 30.0f, 0.02f}));
    }
    // Hats on every eighth, the off-beat one louder.
    for (unsigned half = 0; half < 2; ++half) {
      out.Add(synth::Hiss(at + kEighth * static_cast<float>(half), 0.04f, half == 0 ? 0.12f : 0.18f,
                          {0.001f, 60.0f, 0.01f}, kOpen, kOpen, 7000.0f, 200u + seed + half));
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
