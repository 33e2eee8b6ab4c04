#pragma once
// SDL2_mixer as the sound device. Clips are converted once per pitch to the device's
// format (stereo floats, 44.1 kHz) and kept while the clip lives; each voice takes a
// mixer channel, panned where it sounds, and the channel count grows when every channel is
// busy. A limiter on the finished mix keeps it under full scale.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/PeakLimiter.h"

struct Mix_Chunk;

namespace bp {

class SdlMixerBackend final : public AudioBackend {
  struct OpenedDevice {};

 public:
  static constexpr int kDeviceRate = 44100;
  static constexpr int kInitialChannels = 16;
  static constexpr int kMaxChannels = 256;

  // Opens SDL audio on the driver SDL picks; nullptr with `error` set when it cannot.
  static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
  explicit SdlMixerBackend(OpenedDevice);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::string Name() const override;
  bool Start(VoiceId id, const VoiceRequest& request) override;
  void Stop(VoiceId id) override;
  void SetPaused(VoiceId id, bool paused) override;
  void SetVolume(VoiceId id, float volume) override;
  bool IsActive(VoiceId id) const override { return ChannelOf(id) >= 0; }
  // Frees the channels that finished and the conversions of clips that are gone.
  void Update(double realSeconds) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkKey = std::pair<std::uint64_t, int>;  // clip id, pitch in hundredths
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    std::vector<float> pcm;  // the chunk points into this
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
  };
  struct Channel {
    VoiceId voice = 0;
    ClipPtr clip;  // held while it plays, so its conversion stays alive
  };

  // The mixer's last step, on the audio thread: the limiter alone touches the stream.
  static void Limit(void* self, std::uint8_t* stream, int bytes);
  Mix_Chunk* ChunkFor(const ClipPtr& clip, float pitch);
  // Forgets a channel's voice once it is silent; true when the channel is free.
  bool ReleaseIfFinished(std::size_t index);
  int FreeChannel();
  int ChannelOf(VoiceId id) const;

  PeakLimiter limiter_;
  std::map<ChunkKey, Converted> chunks_;
  std::vector<Channel> channels_;
  std::unordered_map<VoiceId, int> voiceChannels_;
};

}  // namespace bp
