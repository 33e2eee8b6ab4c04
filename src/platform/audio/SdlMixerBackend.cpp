/*
 * Plays voices on SDL2_mixer channels. Start finds or makes the converted chunk, takes a free
 * channel, sets its gain and panning, and records the voice both by channel index and by id. Later
 * calls look the channel up by id, while finished voices are cleared from both tables by Update or
 * by the next search for a free channel. The limiter runs apart from this, in the mixer's callback
 * on the audio thread.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/PcmConvert.h"
#include "platform/engine/Log.h"

namespace bp {
namespace {

int MixerVolume(float volume) {
  // Half gain becomes 64 of the mixer's 128 steps.
  return static_cast<int>(std::lround(ClampGain(volume) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts to the hardware, and our chunks stay simple.
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    error = Mix_GetError();
    // SDL counts subsystem inits; one left over would keep this driver in place when Open is tried
    // again with another.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlMixerBackend>(OpenedDevice{});
}

SdlMixerBackend::SdlMixerBackend(OpenedDevice)
    : limiter_(kDeviceRate),
      channels_(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels))) {
  Mix_SetPostMix(&SdlMixerBackend::Limit, this);
}

void SdlMixerBackend::Limit(void* self, std::uint8_t* stream, int bytes) {
  // A frame is two floats, so 8192 bytes make 1024 frames.
  const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
  static_cast<SdlMixerBackend*>(self)->limiter_.Process(reinterpret_cast<float*>(stream), frames);
}

SdlMixerBackend::~SdlMixerBackend() {
  // The order matters: the callback holds this object, so it is unhooked first; channels are
  // halted before the samples they read are freed; the device closes last.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  channels_.clear();
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerBackend::Name() const {
  const char* driver = SDL_GetCurrentAudioDriver();
  return fmt::format("SDL2_mixer ({})", driver ? driver : "unknown driver");
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const ClipPtr& clip, float pitch) {
  // The conversion uses the rounded pitch too, so 1.234 and 1.23 share key 123 and one set of
  // samples.
  const ChunkKey key{clip->Id(), static_cast<int>(std::lround(pitch * 100.0f))};
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk.get();
  Converted converted{
      clip, ToStereoFloat(*clip, kDeviceRate, static_cast<float>(key.second) / 100.0f), nullptr};
  if (converted.pcm.empty()) return nullptr;
  converted.chunk.reset(
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(converted.pcm.data()),
                        static_cast<Uint32>(converted.pcm.size() * sizeof(float))));
  if (!converted.chunk) {
    Log::Warning("Audio: cannot make a mixer chunk of \"{}\": {}", clip->Name(), Mix_GetError());
    return nullptr;
  }
  // Moving a vector hands over its buffer, so the chunk's pointer into the samples survives the
  // move into the map.
  return chunks_.emplace(key, std::move(converted)).first->second.chunk.get();
}

bool SdlMixerBackend::ReleaseIfFinished(std::size_t index) {
  Channel& channel = channels_[index];
  if (channel.voice == 0) return true;
  // The mixer counts a paused channel as playing, so a paused voice keeps its place.
  if (Mix_Playing(static_cast<int>(index)) != 0) return false;
  voiceChannels_.erase(channel.voice);
  channel = {};
  return true;
}

int SdlMixerBackend::FreeChannel() {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (ReleaseIfFinished(i)) return static_cast<int>(i);
  }
  const int count = static_cast<int>(channels_.size());
  if (count >= kMaxChannels) return -1;
  // Doubles from 16 up to 256. The old count is then the index of the first new channel, valid
  // only if the mixer really granted more.
  channels_.resize(
      static_cast<std::size_t>(Mix_AllocateChannels(std::min(count * 2, kMaxChannels))));
  return static_cast<int>(channels_.size()) > count ? count : -1;
}

bool SdlMixerBackend::Start(VoiceId id, const VoiceRequest& request) {
  Mix_Chunk* chunk = ChunkFor(request.clip, request.pitch);
  const int channel = chunk ? FreeChannel() : -1;
  if (channel < 0) return false;
  // Silent until paused, so that a voice started under a paused listener makes no sound.
  Mix_Volume(channel, request.paused ? 0 : MixerVolume(request.volume));
  const PanGains pan = GainsOfPan(request.pan);
  // A pan of 0.5 gives 128 on the left and 255 on the right.
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(pan.left * 255.0f)),
                 static_cast<Uint8>(std::lround(pan.right * 255.0f)));
  if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
    Log::Warning("Audio: cannot play \"{}\": {}", request.clip->Name(), Mix_GetError());
    return false;
  }
  if (request.paused) {
    // Only a channel already playing can be paused, so this follows the play call; the real volume
    // then waits for the resume.
    Mix_Pause(channel);
    Mix_Volume(channel, MixerVolume(request.volume));
  }
  channels_[static_cast<std::size_t>(channel)] = {id, request.clip};
  voiceChannels_[id] = channel;
  return true;
}

int SdlMixerBackend::ChannelOf(VoiceId id) const {
  auto it = voiceChannels_.find(id);
  // The table can still name a channel whose sound has ended but has not been released, so the
  // mixer is asked as well.
  if (it == voiceChannels_.end() || Mix_Playing(it->second) == 0) return -1;
  return it->second;
}

void SdlMixerBackend::Stop(VoiceId id) {
  if (const int channel = ChannelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerBackend::SetPaused(VoiceId id, bool paused) {
  const int channel = ChannelOf(id);
  if (channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void SdlMixerBackend::SetVolume(VoiceId id, float volume) {
  if (const int channel = ChannelOf(id); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlMixerBackend::Update(double /*realSeconds*/) {
  // Channels go first: each released one drops its hold on the clip, so a conversion nobody else
  // needs can go in this same pass.
  for (std::size_t i = 0; i < channels_.size(); ++i) ReleaseIfFinished(i);
  std::erase_if(chunks_, [](const auto& entry) { return entry.second.clip.expired(); });
}

}  // namespace bp
