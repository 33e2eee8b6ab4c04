#include "platform/engine/Engine.h"

#include "platform/engine/Component.h"
#include "platform/engine/Random.h"

namespace bp {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineConfig config)
    : routines_(std::make_unique<RoutineScheduler>()), scenes_(std::make_unique<SceneManager>()) {
  BP_ASSERT(current == nullptr, "only one Engine at a time");
  current = this;
  manualClock_ = std::dynamic_pointer_cast<ManualClock>(config.clock);
  Time::Reset(config.clock);
  if (config.seed) Random::Seed(*config.seed);
  lastFrameRealTime_ = Time::RealNow();
}

Engine::~Engine() {
  scenes_->UnloadAll();
  destroyer_.Flush();
  services_.clear();
  routines_.reset();
  current = nullptr;
}

Engine& Engine::Get() {
  BP_ASSERT(current != nullptr, "no Engine exists");
  return *current;
}

bool Engine::Exists() {
  return current != nullptr;
}

// The frame, in order:
void Engine::Frame() {
  const double now = Time::RealNow();
  Time::BeginFrame(now - lastFrameRealTime_);
  lastFrameRealTime_ = now;

  // Input first, so that every callback of the frame sees the same pointer state.
  EachService([](EngineService& s) { s.BeforeFrame(); });
  // Starts run before a component's first fixed step or frame.
  components_.RunStarts();
  // Physics at a fixed rate in game time: zero or more steps this frame.
  FixedSteps();
  components_.RunStarts();
  components_.Dispatch(FrameHook::Frame);
  // Routines after the frame callbacks, so that a wait set in OnFrame sees this frame's state.
  routines_->Resume(RoutinePhase::Frame);
  // Tweens and animators pose objects after game logic and before late-frame followers.
  EachService([](EngineService& s) { s.Animate(); });
  components_.Dispatch(FrameHook::LateFrame);
  // Cameras follow the final poses.
  EachService([](EngineService& s) { s.AfterLateFrame(); });
  EachService([](EngineService& s) { s.Render(); });
  routines_->Resume(RoutinePhase::EndOfFrame);
  EachService([](EngineService& s) { s.EndFrame(); });
  // Destruction and scene changes last, so nothing disappears in the middle of a frame.
  destroyer_.Flush();
  scenes_->ProcessRequests();
}

void Engine::FixedSteps() {
  fixedAccumulator_ += Time::Delta();
  while (fixedAccumulator_ >= Time::FixedStep()) {
    const float step = Time::FixedStep();
    fixedAccumulator_ -= step;
    Time::SetInFixedStep(true);
    components_.RunStarts();
    components_.Dispatch(FrameHook::FixedStep);
    EachService([step](EngineService& s) { s.FixedStep(step); });
    routines_->Resume(RoutinePhase::FixedStep);
    Time::SetInFixedStep(false);
  }
}

void Engine::Step(double seconds) {
  BP_ASSERT(manualClock_ != nullptr, "Step needs an engine made with a ManualClock");
  manualClock_->Advance(seconds);
  Frame();
}

void Engine::Run(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) Step(seconds);
}

void Engine::EachLiveComponent(const std::function<void(Component&)>& call) {
  // Gathered first: a callback may create or destroy objects.
  std::vector<Ref<Component>> live;
  for (Scene* scene : scenes_->LoadedScenes()) {
    for (const auto& object : scene->Objects()) {
      for (const auto& c : object->Components()) live.emplace_back(c.get());
    }
  }
  for (const Ref<Component>& ref : live) {
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*c);
  }
}

void Engine::SendPause(bool paused) {
  EachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendFocus(bool focused) {
  EachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendQuit() {
  EachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace bp
