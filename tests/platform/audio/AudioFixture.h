#pragma once
// An engine whose audio plays through a recording null backend, and clips of known length.

#include <memory>
#include <vector>

#include "platform/audio/AudioService.h"
#include "platform/audio/NullAudioBackend.h"
#include "support/EngineFixture.h"

namespace bp::test {

class AudioFixture : public EngineFixture {
 protected:
  AudioFixture() {
    auto backend = std::make_unique<NullAudioBackend>();
    null = backend.get();
    engine.AddService<AudioService>(std::move(backend));
  }

  // A silent mono clip at 1000 Hz, `seconds` long.
  static ClipPtr Clip(const char* name, double seconds) {
    return AudioClip::FromFloat(name, 1000, 1,
                                std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
  }

  // The one voice playing now; fails the test when there is not exactly one.
  const NullAudioBackend::Voice& OnlyVoice() const {
    EXPECT_EQ(null->Active().size(), 1u);
    return null->Active().begin()->second;
  }

  NullAudioBackend* null = nullptr;
};

}  // namespace bp::test
