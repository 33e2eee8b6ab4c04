// Cost of the engine's frame for a scene of 1,000 objects with 3 components each.
// Reported per component callback: every component gets OnFixedStep, OnFrame and
// OnLateFrame each frame (one fixed step per frame at 50 Hz frames).

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace {

// Each callback does a tiny piece of arithmetic, so the time is mostly the engine's dispatch.
// DoNotOptimize makes the result count as used, which stops the compiler from dropping the work.
struct Spinner : bp::Component {
  void OnFixedStep() override { angle += 0.1f; }
  void OnFrame() override { angle *= 0.999f; }
  void OnLateFrame() override { benchmark::DoNotOptimize(angle); }
  float angle = 0.0f;
};

// Mover and Watcher inherit the callbacks and differ only in order. Objects add them as 0, 1, -1,
// so insertion order is not execution order.
struct Mover : Spinner {
  int ExecutionOrder() const override { return 1; }
};

struct Watcher : Spinner {
  int ExecutionOrder() const override { return -1; }
};

void BM_FrameWith1000ObjectsOf3Components(benchmark::State& state) {
  auto clock = std::make_shared<bp::ManualClock>();
  bp::Engine engine(bp::EngineConfig{clock, 1});
  bp::Scene& scene = engine.Scenes().CreateScene("Bench");
  constexpr int kObjects = 1000;
  for (int i = 0; i < kObjects; ++i) {
    bp::GameObject& object = scene.CreateObject("object");
    object.AddComponent<Spinner>();
    object.AddComponent<Mover>();
    object.AddComponent<Watcher>();
  }
  engine.Step(0.02);  // starts
  for (auto _ : state) engine.Step(0.02);
  // 1000 objects * 3 components * 3 callbacks = 9000 per frame.
  constexpr int kCallbacksPerFrame = kObjects * 3 * 3;
  // The rate is callbacks per second, and kInvert turns it into seconds per callback: a 90
  // microsecond frame gives 90 / 9000 = 0.01 microseconds, or 10 ns.
  state.counters["ns_per_callback"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCallbacksPerFrame,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000ObjectsOf3Components)->Unit(benchmark::kMicrosecond);

void BM_StartAndStopRoutine(benchmark::State& state) {
  auto clock = std::make_shared<bp::ManualClock>();
  bp::Engine engine(bp::EngineConfig{clock, 1});
  bp::Scene& scene = engine.Scenes().CreateScene("Bench");
  auto& host = scene.CreateObject("host").AddComponent<Spinner>();
  // The lambda captures nothing, so the coroutine does not depend on the closure's lifetime.
  auto wait = []() -> bp::Routine { co_await bp::WaitSeconds(1.0); };
  for (auto _ : state) {
    bp::RoutineHandle handle = host.StartRoutine(wait());
    handle.Stop();
    // A zero step gives the engine a frame after each stop without advancing time.
    engine.Step(0.0);
  }
}
BENCHMARK(BM_StartAndStopRoutine);

}  // namespace

BENCHMARK_MAIN();
