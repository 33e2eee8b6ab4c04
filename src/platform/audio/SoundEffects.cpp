#include "platform/audio/SoundEffects.h"

#include <fmt/format.h>

#include "platform/audio/SynthBuffer.h"
#include "platform/engine/Assert.h"

namespace bp {
namespace {

using synth::Envelope;
using synth::Noise;
using synth::NoteHz;
using synth::SynthBuffer;
using synth::Tone;
using synth::Wave;

// Glassy clicks that slow down over a soft whoosh, like a bottle turning on a table.
SynthBuffer BottleSpin(int v) {
  SynthBuffer out(1.6f);
  out.Add(Noise{.seconds = 1.5f,
                .volume = 0.25f,
                .envelope = {0.05f, 1.5f, 0.3f},
                .lowpassStartHz = 2500.0f,
                .lowpassEndHz = 400.0f,
                .highpassHz = 300.0f,
                .seed = 11u + static_cast<unsigned>(v)});
  const float pitch = 1900.0f * (1.0f + 0.12f * static_cast<float>(v));
  float interval = 0.045f;
  for (float t = 0.05f; t < 1.45f; t += interval, interval *= 1.09f) {
    out.Add(Tone{.at = t,
                 .seconds = 0.05f,
                 .startHz = pitch,
                 .endHz = pitch,
                 .volume = 0.35f,
                 .envelope = {0.001f, 60.0f, 0.01f}});
    out.Add(Tone{.wave = Wave::Triangle,
                 .at = t,
                 .seconds = 0.04f,
                 .startHz = pitch * 0.5f,
                 .endHz = pitch * 0.5f,
                 .volume = 0.12f,
                 .envelope = {0.001f, 70.0f, 0.01f}});
  }
  return out;
}

// A soft thud on a floor.
SynthBuffer Footsteps(int v) {
  SynthBuffer out(0.16f);
  const float f = static_cast<float>(v);
  out.Add(Noise{.seconds = 0.14f,
                .volume = 0.8f,
                .envelope = {0.002f, 35.0f, 0.03f},
                .lowpassStartHz = 1200.0f - 150.0f * f,
                .lowpassEndHz = 250.0f,
                .seed = 21u + static_cast<unsigned>(v)});
  out.Add(Tone{.seconds = 0.1f,
               .startHz = 110.0f - 10.0f * f,
               .endHz = 55.0f,
               .volume = 0.6f,
               .envelope = {0.002f, 30.0f, 0.02f}});
  return out;
}

// A rising fanfare that lands on a bright held note, with sparkles over it.
SynthBuffer Congrats(int /*v*/) {
  SynthBuffer out(2.0f);
  const int run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    const float at = 0.13f * static_cast<float>(i);
    const float hz = NoteHz(run[i]);
    out.Add(Tone{.wave = Wave::Square,
                 .at = at,
                 .seconds = 0.14f,
                 .startHz = hz,
                 .endHz = hz,
                 .volume = 0.2f,
                 .envelope = {0.004f, 6.0f, 0.03f},
                 .duty = 0.25f});
    out.Add(Tone{.wave = Wave::Triangle,
                 .at = at,
                 .seconds = 0.14f,
                 .startHz = hz,
                 .endHz = hz,
                 .volume = 0.3f,
                 .envelope = {0.004f, 6.0f, 0.03f}});
  }
  const float top = NoteHz(84);
  out.Add(Tone{.wave = Wave::Triangle,
               .at = 0.42f,
               .seconds = 1.45f,
               .startHz = top,
               .endHz = top,
               .volume = 0.35f,
               .envelope = {0.01f, 1.6f, 0.4f},
               .vibratoHz = 5.5f,
               .vibratoDepth = 0.008f});
  for (int note : {72, 76, 79}) {
    out.Add(Tone{.wave = Wave::Square,
                 .at = 0.42f,
                 .seconds = 1.3f,
                 .startHz = NoteHz(note),
                 .endHz = NoteHz(note),
                 .volume = 0.07f,
                 .envelope = {0.01f, 2.0f, 0.4f}});
  }
  out.Add(Noise{.at = 0.42f,
                .seconds = 1.0f,
                .volume = 0.12f,
                .envelope = {0.002f, 4.0f, 0.3f},
                .highpassHz = 5000.0f,
                .seed = 31u});
  const int sparkles[] = {96, 100, 103, 93, 100, 108};
  for (int i = 0; i < 6; ++i) {
    const float hz = NoteHz(sparkles[i]);
    out.Add(Tone{.at = 0.45f + 0.12f * static_cast<float>(i),
                 .seconds = 0.15f,
                 .startHz = hz,
                 .endHz = hz,
                 .volume = 0.12f,
                 .envelope = {0.002f, 25.0f, 0.03f}});
  }
  return out;
}

// A punch: a falling thump with a slap on top.
SynthBuffer GetHit(int v) {
  SynthBuffer out(0.32f);
  const float f = static_cast<float>(v);
  out.Add(Noise{.seconds = 0.12f,
                .volume = 0.7f,
                .envelope = {0.001f, 30.0f, 0.03f},
                .lowpassStartHz = 3500.0f,
                .lowpassEndHz = 300.0f,
                .seed = 41u + static_cast<unsigned>(v)});
  out.Add(Tone{.seconds = 0.3f,
               .startHz = 190.0f + 25.0f * f,
               .endHz = 55.0f,
               .volume = 0.8f,
               .envelope = {0.002f, 10.0f, 0.05f}});
  out.Add(Tone{.wave = Wave::Square,
               .seconds = 0.2f,
               .startHz = 95.0f + 12.0f * f,
               .endHz = 40.0f,
               .volume = 0.12f,
               .envelope = {0.002f, 14.0f, 0.05f}});
  return out;
}

// A crack, a burst of noise and a low boom.
SynthBuffer GunFire(int v) {
  SynthBuffer out(0.5f);
  const float f = static_cast<float>(v);
  const auto seed = static_cast<unsigned>(v);
  out.Add(Noise{.seconds = 0.06f,
                .volume = 0.9f,
                .envelope = {0.0005f, 60.0f, 0.02f},
                .lowpassStartHz = 9000.0f,
                .lowpassEndHz = 9000.0f,
                .highpassHz = 2000.0f,
                .seed = 51u + seed});
  out.Add(Noise{.seconds = 0.45f,
                .volume = 0.8f,
                .envelope = {0.001f, 11.0f, 0.1f},
                .lowpassStartHz = 5000.0f - 800.0f * f,
                .lowpassEndHz = 300.0f,
                .seed = 55u + seed});
  out.Add(Tone{.seconds = 0.35f,
               .startHz = 130.0f - 15.0f * f,
               .endHz = 38.0f,
               .volume = 0.9f,
               .envelope = {0.001f, 9.0f, 0.08f}});
  return out;
}

// Ready, steady, go: two beeps and a higher, longer one.
SynthBuffer Run(int v) {
  SynthBuffer out(0.95f);
  const int note = v == 0 ? 81 : 79;
  for (int i = 0; i < 3; ++i) {
    const bool last = i == 2;
    const float hz = NoteHz(last ? note + 12 : note);
    const float at = 0.3f * static_cast<float>(i);
    const float seconds = last ? 0.35f : 0.12f;
    out.Add(Tone{.wave = Wave::Square,
                 .at = at,
                 .seconds = seconds,
                 .startHz = hz,
                 .endHz = hz,
                 .volume = last ? 0.3f : 0.25f,
                 .envelope = {0.003f, 3.0f, 0.04f}});
    out.Add(Tone{.wave = Wave::Triangle,
                 .at = at,
                 .seconds = seconds,
                 .startHz = hz,
                 .endHz = hz,
                 .volume = 0.25f,
                 .envelope = {0.003f, 3.0f, 0.04f}});
  }
  return out;
}

// A quick rising arpeggio and a bell.
SynthBuffer WellDone(int v) {
  SynthBuffer out(1.1f);
  const int root = v == 0 ? 67 : 65;
  const int steps[] = {0, 4, 7, 12};
  for (int i = 0; i < 4; ++i) {
    const float hz = NoteHz(root + steps[i]);
    out.Add(Tone{.wave = Wave::Triangle,
                 .at = 0.08f * static_cast<float>(i),
                 .seconds = 0.25f,
                 .startHz = hz,
                 .endHz = hz,
                 .volume = 0.35f,
                 .envelope = {0.003f, 5.0f, 0.05f}});
  }
  const float bell = NoteHz(root + 24);
  out.Add(Tone{.at = 0.32f,
               .seconds = 0.78f,
               .startHz = bell,
               .endHz = bell,
               .volume = 0.25f,
               .envelope = {0.002f, 4.0f, 0.2f}});
  // Bells ring with a partial that is not a harmonic.
  out.Add(Tone{.at = 0.32f,
               .seconds = 0.5f,
               .startHz = bell * 2.76f,
               .endHz = bell * 2.76f,
               .volume = 0.08f,
               .envelope = {0.002f, 7.0f, 0.1f}});
  return out;
}

// Something wet hitting a wall: dull noise and a wobbling drop.
SynthBuffer Splat(int v) {
  SynthBuffer out(0.45f);
  const float f = static_cast<float>(v);
  out.Add(Noise{.seconds = 0.4f,
                .volume = 0.9f,
                .envelope = {0.002f, 9.0f, 0.08f},
                .lowpassStartHz = 2600.0f,
                .lowpassEndHz = 180.0f,
                .seed = 71u + static_cast<unsigned>(v)});
  out.Add(Tone{.seconds = 0.35f,
               .startHz = 320.0f + 40.0f * f,
               .endHz = 70.0f,
               .volume = 0.5f,
               .envelope = {0.002f, 10.0f, 0.06f},
               .vibratoHz = 28.0f,
               .vibratoDepth = 0.15f});
  return out;
}

// The rifle is cocked, then two low stabs announce the shooting round.
SynthBuffer Shoot(int v) {
  SynthBuffer out(0.8f);
  for (float at : {0.0f, 0.11f}) {
    out.Add(Noise{.at = at,
                  .seconds = 0.025f,
                  .volume = 0.7f,
                  .envelope = {0.0005f, 120.0f, 0.005f},
                  .highpassHz = 3000.0f,
                  .seed = 81u + static_cast<unsigned>(at * 100.0f)});
  }
  const int first = v == 0 ? 52 : 50;
  const struct {
    float at, seconds;
    int note;
  } stabs[] = {{0.25f, 0.18f, first}, {0.45f, 0.3f, 48}};
  for (const auto& stab : stabs) {
    const float hz = NoteHz(stab.note);
    out.Add(Tone{.wave = Wave::Saw,
                 .at = stab.at,
                 .seconds = stab.seconds,
                 .startHz = hz,
                 .endHz = hz,
                 .volume = 0.3f,
                 .envelope = {0.004f, 5.0f, 0.05f}});
    out.Add(Tone{.wave = Wave::Saw,
                 .at = stab.at,
                 .seconds = stab.seconds,
                 .startHz = hz * 0.5f,
                 .endHz = hz * 0.5f,
                 .volume = 0.2f,
                 .envelope = {0.004f, 5.0f, 0.05f}});
  }
  out.Add(Tone{.at = 0.45f,
               .seconds = 0.3f,
               .startHz = 80.0f,
               .endHz = 50.0f,
               .volume = 0.4f,
               .envelope = {0.002f, 8.0f, 0.05f}});
  return out;
}

struct EffectRecipe {
  const char* name;
  int variants;
  float peak;  // loudest sample, so that the effects sit together in the mix
  SynthBuffer (*make)(int variant);
};

// In SoundEffect order.
constexpr EffectRecipe kRecipes[kSoundEffectCount] = {
    {"BottleSpin", 2, 0.7f, BottleSpin}, {"Footsteps", 3, 0.6f, Footsteps},
    {"Congrats", 1, 0.8f, Congrats},     {"GetHit", 3, 0.85f, GetHit},
    {"GunFire", 3, 0.9f, GunFire},       {"Run", 2, 0.7f, Run},
    {"WellDone", 2, 0.75f, WellDone},    {"Splat", 2, 0.8f, Splat},
    {"Shoot", 2, 0.75f, Shoot},
};

const EffectRecipe& RecipeOf(SoundEffect effect) {
  return kRecipes[static_cast<std::size_t>(effect)];
}

}  // namespace

const char* SoundEffectName(SoundEffect effect) {
  return RecipeOf(effect).name;
}

int VariantCount(SoundEffect effect) {
  return RecipeOf(effect).variants;
}

ClipPtr SynthesizeEffect(SoundEffect effect, int variant) {
  const EffectRecipe& recipe = RecipeOf(effect);
  BP_ASSERT(variant >= 0 && variant < recipe.variants, "no such sound variant");
  SynthBuffer buffer = recipe.make(variant);
  buffer.Normalize(recipe.peak);
  return buffer.ToClip(fmt::format("{} {}", recipe.name, variant + 1));
}

SoundBank SynthesizeSoundBank() {
  SoundBank bank;
  for (std::size_t i = 0; i < kSoundEffectCount; ++i) {
    const auto effect = static_cast<SoundEffect>(i);
    for (int variant = 0; variant < VariantCount(effect); ++variant) {
      bank.effects[i].push_back(SynthesizeEffect(effect, variant));
    }
  }
  bank.music = SynthesizeMusic();
  return bank;
}

}  // namespace bp
