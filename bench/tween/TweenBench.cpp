// Cost of one frame's tween tick, and of a sequence-heavy frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/TweenManager.h"

namespace {

using bp::tween::Ease;
using bp::tween::LoopType;
using bp::tween::TweenManager;

void BM_TickValueTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count, 0.0f);
  TweenManager tweens;
  for (auto& value : values) {
    // The getter and setter hold a reference to their own element, so the vector must not be
    // resized while the tweens exist. It is declared before the manager and so outlives it. A
    // one-second tween would be over after 60 ticks of 1/60 s; looping keeps it working however
    // many iterations are run.
    tweens
        .To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::OutQuad)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    tweens.Tick(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TickValueTweens)->Arg(100)->Arg(1000)->Arg(10000);

void BM_TickSequences(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count, 1.0f);
  TweenManager tweens;
  for (auto& value : values) {
    // Both halves of a sequence share this getter and setter, so they work on the same float one
    // after the other: a second towards 0.95, then a second towards 1.05.
    auto get = [&value] { return value; };
    auto set = [&value](const float& v) { value = v; };
    tweens.CreateSequence()
        .Append(tweens.To<float>(get, set, 0.95f, 1.0f))
        .Append(tweens.To<float>(get, set, 1.05f, 1.0f))
        .SetLoops(-1);
  }
  for (auto _ : state) {
    tweens.Tick(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  // An item here is a whole sequence, not one of its two tweens.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TickSequences)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
