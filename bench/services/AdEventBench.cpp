// One advertisement event reported to both analytics sinks: its parameters gathered from
// the store and the remote configuration, then two JSON lines to each of analytics.jsonl
// and social.jsonl, each flushed.

#include <benchmark/benchmark.h>
#include <memory>

#include "../support/ScratchFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "services/AdsEvent.h"
#include "services/EventsAndAnalytics.h"

namespace {

using bp::bench::ScratchFolder;

void BM_AdEventToBothSinks(benchmark::State& state) {
  ScratchFolder folder;
  bp::MemorySettingsStore store;
  GameDataX::SetStore(&store);
  {
    bp::Engine engine(bp::EngineConfig{std::make_shared<bp::ManualClock>(), 7});
    bp::Scene& scene = engine.Scenes().CreateScene("Services");
    engine.Components().BeginBuild();
    auto& events = scene.CreateObject("Analytics").AddComponent<EventsAndAnalytics>();
    events.analytics = std::make_shared<bp::sdk::LocalAnalyticsService>(
        folder.Path() / "analytics.jsonl", [] { return true; });
    events.social = std::make_shared<bp::sdk::LocalSocialSdk>(folder.Path() / "social.jsonl",
                                                              [] { return true; });
    engine.Components().EndBuild();
    engine.Step(1.0 / 60.0);  // the services answer their start-up
    const Core::Ads::AdsEvent event(Core::Ads::AdsType::Rewarded,
                                    Core::Ads::AdsState::ReceivedReward, 1, "0000000000000c01",
                                    "Revive");
    for (auto _ : state) events.LogAdEvent(event);
    state.counters["lines"] = benchmark::Counter(static_cast<double>(state.iterations() * 4));
  }
  GameDataX::SetStore(nullptr);
}
BENCHMARK(BM_AdEventToBothSinks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
