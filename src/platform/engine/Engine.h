#pragma once
// The engine context: scenes, components, routines, destruction, time and the services
// (physics, tweens, input, audio, rendering) plugged into the frame. One Engine exists at
// a time; the game's static helpers (Time, Find, Destroy, Instantiate) reach it through
// Engine::Get(). Tests make their own, with a manual clock and a seed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Assert.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace bp {

// A subsystem that takes part in the frame. Services run in the order they were added.
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void BeforeFrame() {}              // input polling
  virtual void FixedStep(float /*step*/) {}  // physics, after the components' fixed step
  virtual void Animate() {}                  // tweens and animators, after routines
  virtual void AfterLateFrame() {}           // camera brain
  virtual void Render() {}                   // drawing
  virtual void EndFrame() {}                 // after end-of-frame routines
};

struct EngineConfig {
  // The real-time source; a ManualClock makes every run deterministic.
  std::shared_ptr<Clock> clock;
  // Seeds every random stream; none keeps the current sources.
  std::optional<std::uint64_t> seed;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  SceneManager& Scenes() { return *scenes_; }
  ComponentRegistry& Components() { return components_; }
  ComponentIndex& Lookups() { return lookups_; }
  RoutineScheduler& Routines() { return *routines_; }
  DestroyQueue& Destroyer() { return destroyer_; }

  template <typename T, typename... Args>
  T& AddService(Args&&... args) {
    BP_ASSERT(!Service<T>(), "one service of each type");
    auto service = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *service;
    services_.push_back({&kServiceKey<T>, std::move(service)});
    return ref;
  }
  template <typename T>
  T* Service() const {
    for (const auto& entry : services_) {
      if (entry.key == &kServiceKey<T>) return static_cast<T*>(entry.service.get());
    }
    return nullptr;
  }

  // One frame, its real length read from the clock.
  void Frame();
  // Advances the manual clock by `seconds`, then runs one frame (tests, headless loop).
  void Step(double seconds);
  // Runs `frames` steps of `seconds` each.
  void Run(int frames, double seconds);

  // Application notifications, passed to every live component.
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();

  ManualClock* Manual() const { return manualClock_.get(); }

 private:
  void FixedSteps();
  void EachLiveComponent(const std::function<void(Component&)>& call);
  template <typename Fn>
  void EachService(Fn fn) {
    for (auto& entry : services_) fn(*entry.service);
  }

  // One address per service type: asked every frame, where comparing type names cost.
  template <typename T>
  static inline const char kServiceKey = 0;
  struct ServiceEntry {
    const char* key;
    std::unique_ptr<EngineService> service;
  };

  std::shared_ptr<ManualClock> manualClock_;
  ComponentRegistry components_;
  ComponentIndex lookups_;
  DestroyQueue destroyer_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<ServiceEntry> services_;
  double lastFrameRealTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
};

}  // namespace bp
