// Start-up cost of the synthesised sound table, and of preparing a clip for the device.
#include <benchmark/benchmark.h>

#include "platform/audio/PcmConvert.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/audio/SoundEffects.h"

namespace bp {
namespace {

void BM_SynthesizeSoundBank(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SynthesizeSoundBank());
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond);

void BM_SynthesizeEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (std::size_t i = 0; i < kSoundEffectCount; ++i) {
      const auto effect = static_cast<SoundEffect>(i);
      for (int v = 0; v < VariantCount(effect); ++v) {
        benchmark::DoNotOptimize(SynthesizeEffect(effect, v));
      }
    }
  }
}
BENCHMARK(BM_SynthesizeEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SynthesizeMusic());
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

// What the first play of a clip at a new pitch costs on the SDL2_mixer backend.
void BM_ConvertGunFireForTheDevice(benchmark::State& state) {
  const ClipPtr clip = SynthesizeEffect(SoundEffect::GunFire, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToStereoFloat(*clip, SdlMixerBackend::kDeviceRate, 1.1f));
  }
}
BENCHMARK(BM_ConvertGunFireForTheDevice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bp

BENCHMARK_MAIN();
