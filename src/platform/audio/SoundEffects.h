#pragma once
// The game's sound table, synthesised: every effect in a few variants, and the music
// loop. Made once at start-up (a few milliseconds), so no sample files ship.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace bp {

enum class SoundEffect {
  BottleSpin,
  Footsteps,
  Congrats,
  GetHit,
  GunFire,
  Run,
  WellDone,
  Splat,
  Shoot,
  Click,
};

inline constexpr std::size_t kSoundEffectCount = static_cast<std::size_t>(SoundEffect::Click) + 1;

const char* SoundEffectName(SoundEffect effect);
// How many variants the effect has; variants differ audibly (pitch, timbre, length).
int VariantCount(SoundEffect effect);
// `variant` in [0, VariantCount(effect)). Named like "GunFire 2".
ClipPtr SynthesizeEffect(SoundEffect effect, int variant);
// A cheerful four-bar loop; its end joins its start without a click.
ClipPtr SynthesizeMusic();

struct SoundBank {
  std::array<std::vector<ClipPtr>, kSoundEffectCount> effects;
  ClipPtr music;

  const std::vector<ClipPtr>& Variants(SoundEffect effect) const {
    return effects[static_cast<std::size_t>(effect)];
  }
};

SoundBank SynthesizeSoundBank();

}  // namespace bp
