#pragma once
// Picks the backend the game plays through. A missing or failing sound device never
// stops the game: it falls back to SDL's dummy driver (which still times every sound),
// and failing that to silence.

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace bp {

std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace bp
