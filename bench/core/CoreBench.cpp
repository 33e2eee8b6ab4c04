// The cost of the lookups game code makes every frame: a cached service lookup next to the
// scene search it saves, and saved-data reads and writes through the facade (in-memory store,
// so the figure is the facade's own cost).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/ComponentExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"

namespace {

class Service final : public bp::Component {};
class Filler final : public bp::Component {};

// An engine whose scene holds `fillers` other objects before the service.
struct World {
  explicit World(int fillers) : engine(bp::EngineConfig{std::make_shared<bp::ManualClock>(), 1}) {
    bp::Scene& scene = engine.Scenes().CreateScene("Main");
    for (int i = 0; i < fillers; ++i) scene.CreateObject("Filler").AddComponent<Filler>();
    scene.CreateObject("Service").AddComponent<Service>();
  }
  bp::Engine engine;
};

void BM_GetDependencyCached(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Core::Utils::ComponentExtensions::GetDependency<Service>(true));
  }
}
BENCHMARK(BM_GetDependencyCached)->Arg(10)->Arg(200);

void BM_FindFirstUncached(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bp::FindFirst<Service>());
}
BENCHMARK(BM_FindFirstUncached)->Arg(10)->Arg(200);

void BM_GameDataMoneyRead(benchmark::State& state) {
  bp::MemorySettingsStore store;
  GameDataX::SetStore(&store);
  GameDataX::PlayerData::SetMoney(120);
  for (auto _ : state) benchmark::DoNotOptimize(GameDataX::PlayerData::Money());
  GameDataX::SetStore(nullptr);
}
BENCHMARK(BM_GameDataMoneyRead);

void BM_GameDataUnlockArrayRead(benchmark::State& state) {
  bp::MemorySettingsStore store;
  GameDataX::SetStore(&store);
  GameDataX::WeaponProgress::CreateUnlocksIfAbsent();
  for (auto _ : state) benchmark::DoNotOptimize(GameDataX::WeaponProgress::IsWeaponUnlocked(5));
  GameDataX::SetStore(nullptr);
}
BENCHMARK(BM_GameDataUnlockArrayRead);

}  // namespace

BENCHMARK_MAIN();
