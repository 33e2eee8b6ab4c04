/*
 * Builds the analytics component on two sinks that record what it sends, so a test can call it and
 * then read what each sink got. The store is installed before the component is added, and both
 * sinks are assigned before the build ends.
 */
#pragma once
// EventsAndAnalytics on recording sinks and an in-memory store.

#include <memory>
#include <string>
#include <vector>

#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "services/EventsAndAnalytics.h"
#include "support/EngineFixture.h"
#include "support/RecordingServices.h"

namespace bp::test {

class AnalyticsFixture : public EngineFixture {
 protected:
  AnalyticsFixture() {
    GameDataX::SetStore(&store);
    engine.Components().BeginBuild();
    events = &Create("Analytics").AddComponent<EventsAndAnalytics>();
    events->analytics = analytics;
    events->social = social;
    engine.Components().EndBuild();
  }
  // The static store pointer is cleared here because the store is a member and dies right after
  // this body.
  ~AnalyticsFixture() override { GameDataX::SetStore(nullptr); }

  // The parameter names, in order.
  template <typename List>
  static std::vector<std::string> Names(const List& parameters) {
    std::vector<std::string> names;
    for (const auto& p : parameters) names.push_back(p.name);
    return names;
  }

  MemorySettingsStore store;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingSocial> social = std::make_shared<RecordingSocial>();
  EventsAndAnalytics* events = nullptr;
};

}  // namespace bp::test
