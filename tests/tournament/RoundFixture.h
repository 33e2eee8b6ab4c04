#pragma once
// An engine with the in-memory store behind the saved data, a dependency holder that
// tracks the round's services, and helpers to build objects the way a scene builder does
// (fields set before the components are created).

#include <functional>

#include "core/DependencyHolder.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace bp::test {

class RoundFixture : public EngineFixture {
 protected:
  RoundFixture() { GameDataX::SetStore(&store); }
  ~RoundFixture() override { GameDataX::SetStore(nullptr); }

  // Runs `build` inside one build, so every component it adds is created when it returns.
  void Build(const std::function<void()>& build) {
    engine.Components().BeginBuild();
    build();
    engine.Components().EndBuild();
  }

  // A holder tracking the services of `Services...` as their first live instance.
  template <typename... Services>
  DependencyHolder& Holder() {
    DependencyHolder* holder = nullptr;
    Build([&] {
      holder = &Create("Holder").AddComponent<DependencyHolder>();
      (holder->TrackFirstInScenes<Services>(), ...);
    });
    return *holder;
  }

  MemorySettingsStore store;
};

}  // namespace bp::test
