#include "platform/audio/SoundEffects.h"

#include <fmt/format.h>

#include "platform/audio/SynthBuffer.h"
#include "platform/engine/Assert.h"

namespace bp {
namespace {

using synth::Glide;
using synth::Hiss;
using synth::Note;
using synth::NoteHz;
using synth::SynthBuffer;
using synth::Tone;
using synth::Wave;

constexpr float kOpen = 20000.0f;  // a low-pass that lets everything through

// Glassy clicks that slow down over a soft whoosh, like a bottle turning on a table.
SynthBuffer BottleSpin(int v) {
  SynthBuffer out(1.6f);
  out.Add(Hiss(0.0f, 1.5f, 0.25f, {0.05f, 1.5f, 0.3f}, 2500.0f, 400.0f, 300.0f, 11u + v));
  const float pitch = 1900.0f * (1.0f + 0.12f * static_cast<float>(v));
  float interval = 0.045f;
  for (float t = 0.05f; t < 1.45f; t += interval, interval *= 1.09f) {
    out.Add(Note(Wave::Sine, t, 0.05f, pitch, 0.35f, {0.001f, 60.0f, 0.01f}));
    out.Add(Note(Wave::Triangle, t, 0.04f, pitch * 0.5f, 0.12f, {0.001f, 70.0f, 0.01f}));
  }
  return out;
}

// A soft thud on a floor.
SynthBuffer Footsteps(int v) {
  SynthBuffer out(0.16f);
  const float f = static_cast<float>(v);
  out.Add(
      Hiss(0.0f, 0.14f, 0.8f, {0.002f, 35.0f, 0.03f}, 1200.0f - 150.0f * f, 250.0f, 0.0f, 21u + v));
  out.Add(Glide(Wave::Sine, 0.0f, 0.1f, 110.0f - 10.0f * f, 55.0f, 0.6f, {0.002f, 30.0f, 0.02f}));
  return out;
}

// A rising fanfare that lands on a bright held note, with sparkles over it.
SynthBuffer Congrats(int /*v*/) {
  SynthBuffer out(2.0f);
  const int run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    const float at = 0.13f * static_cast<float>(i);
    Tone square = Note(Wave::Square, at, 0.14f, NoteHz(run[i]), 0.2f, {0.004f, 6.0f, 0.03f});
    square.duty = 0.25f;
    out.Add(square);
    out.Add(Note(Wave::Triangle, at, 0.14f, NoteHz(run[i]), 0.3f, {0.004f, 6.0f, 0.03f}));
  }
  Tone top = Note(Wave::Triangle, 0.42f, 1.45f, NoteHz(84), 0.35f, {0.01f, 1.6f, 0.4f});
  top.vibratoHz = 5.5f;
  top.vibratoDepth = 0.008f;
  out.Add(top);
  for (int note : run) {
    out.Add(Note(Wave::Square, 0.42f, 1.3f, NoteHz(note), 0.07f, {0.01f, 2.0f, 0.4f}));
  }
  out.Add(Hiss(0.42f, 1.0f, 0.12f, {0.002f, 4.0f, 0.3f}, kOpen, kOpen, 5000.0f, 31u));
  const int sparkles[] = {96, 100, 103, 93, 100, 108};
  for (int i = 0; i < 6; ++i) {
    out.Add(Note(Wave::Sine, 0.45f + 0.12f * static_cast<float>(i), 0.15f, NoteHz(sparkles[i]),
                 0.12f, {0.002f, 25.0f, 0.03f}));
  }
  return out;
}

// A punch: a falling thump with a slap on top.
SynthBuffer GetHit(int v) {
  SynthBuffer out(0.32f);
  const float f = static_cast<float>(v);
  out.Add(Hiss(0.0f, 0.12f, 0.7f, {0.001f, 30.0f, 0.03f}, 3500.0f, 300.0f, 0.0f, 41u + v));
  out.Add(Glide(Wave::Sine, 0.0f, 0.3f, 190.0f + 25.0f * f, 55.0f, 0.8f, {0.002f, 10.0f, 0.05f}));
  out.Add(Glide(Wave::Square, 0.0f, 0.2f, 95.0f + 12.0f * f, 40.0f, 0.12f, {0.002f, 14.0f, 0.05f}));
  return out;
}

// A crack, a burst of noise and a low boom.
SynthBuffer GunFire(int v) {
  SynthBuffer out(0.5f);
  const float f = static_cast<float>(v);
  out.Add(Hiss(0.0f, 0.06f, 0.9f, {0.0005f, 60.0f, 0.02f}, 9000.0f, 9000.0f, 2000.0f, 51u + v));
  out.Add(
      Hiss(0.0f, 0.45f, 0.8f, {0.001f, 11.0f, 0.1f}, 5000.0f - 800.0f * f, 300.0f, 0.0f, 55u + v));
  out.Add(Glide(Wave::Sine, 0.0f, 0.35f, 130.0f - 15.0f * f, 38.0f, 0.9f, {0.001f, 9.0f, 0.08f}));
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
    out.Add(Note(Wave::Square, at, seconds, hz, last ? 0.3f : 0.25f, {0.003f, 3.0f, 0.04f}));
    out.Add(Note(Wave::Triangle, at, seconds, hz, 0.25f, {0.003f, 3.0f, 0.04f}));
  }
  return out;
}

// A quick rising arpeggio and a bell.
SynthBuffer WellDone(int v) {
  SynthBuffer out(1.1f);
  const int root = v == 0 ? 67 : 65;
  const int steps[] = {0, 4, 7, 12};
  for (int i = 0; i < 4; ++i) {
    out.Add(Note(Wave::Triangle, 0.08f * static_cast<float>(i), 0.25f, NoteHz(root + steps[i]),
                 0.35f, {0.003f, 5.0f, 0.05f}));
  }
  const float bell = NoteHz(root + 24);
  out.Add(Note(Wave::Sine, 0.32f, 0.78f, bell, 0.25f, {0.002f, 4.0f, 0.2f}));
  // Bells ring with a partial that is not a harmonic.
  out.Add(Note(Wave::Sine, 0.32f, 0.5f, bell * 2.76f, 0.08f, {0.002f, 7.0f, 0.1f}));
  return out;
}

// Something wet hitting a wall: dull noise and a wobbling drop.
SynthBuffer Splat(int v) {
  SynthBuffer out(0.45f);
  const float f = static_cast<float>(v);
  out.Add(Hiss(0.0f, 0.4f, 0.9f, {0.002f, 9.0f, 0.08f}, 2600.0f, 180.0f, 0.0f, 71u + v));
  Tone drop =
      Glide(Wave::Sine, 0.0f, 0.35f, 320.0f + 40.0f * f, 70.0f, 0.5f, {0.002f, 10.0f, 0.06f});
  drop.vibratoHz = 28.0f;
  drop.vibratoDepth = 0.15f;
  out.Add(drop);
  return out;
}

// The rifle is cocked, then two low stabs announce the shooting round.
SynthBuffer Shoot(int v) {
  SynthBuffer out(0.8f);
  out.Add(Hiss(0.0f, 0.025f, 0.7f, {0.0005f, 120.0f, 0.005f}, kOpen, kOpen, 3000.0f, 81u));
  out.Add(Hiss(0.11f, 0.025f, 0.7f, {0.0005f, 120.0f, 0.005f}, kOpen, kOpen, 3000.0f, 82u));
  const struct {
    float at, seconds;
    int note;
  } stabs[] = {{0.25f, 0.18f, v == 0 ? 52 : 50}, {0.45f, 0.3f, 48}};
  for (const auto& stab : stabs) {
    const float hz = NoteHz(stab.note);
    out.Add(Note(Wave::Saw, stab.at, stab.seconds, hz, 0.3f, {0.004f, 5.0f, 0.05f}));
    out.Add(Note(Wave::Saw, stab.at, stab.seconds, hz * 0.5f, 0.2f, {0.004f, 5.0f, 0.05f}));
  }
  out.Add(Glide(Wave::Sine, 0.45f, 0.3f, 80.0f, 50.0f, 0.4f, {0.002f, 8.0f, 0.05f}));
  return out;
}

// A soft, short tick under a finger: a woody knock with a bright edge, over before the
// next tap can come.
SynthBuffer Click(int v) {
  SynthBuffer out(0.07f);
  const float pitch = 1400.0f * (1.0f + 0.08f * static_cast<float>(v));
  out.Add(Hiss(0.0f, 0.012f, 0.5f, {0.0005f, 250.0f, 0.004f}, 7000.0f, 4000.0f, 1500.0f, 91u + v));
  out.Add(Glide(Wave::Sine, 0.0f, 0.05f, pitch, pitch * 0.7f, 0.6f, {0.001f, 80.0f, 0.01f}));
  out.Add(Note(Wave::Triangle, 0.0f, 0.04f, pitch * 0.5f, 0.2f, {0.001f, 90.0f, 0.01f}));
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
    {"Shoot", 2, 0.75f, Shoot},          {"Click", 2, 0.45f, Click},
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
