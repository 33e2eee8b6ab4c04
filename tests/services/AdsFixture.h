#pragma once
// The ads controller on our local ad network, with the manual clock and an in-memory store.
// Records every published advertisement event; shows' results are awaited through Outcome.

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "services/AdsController.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace bp::test {

// What the caller of a show heard: at most one event, then the end of the stream.
struct Outcome {
  std::vector<Core::Ads::AdsEvent> events;
  bool ended = false;
  bool Rewarded() const {
    return events.size() == 1 && events[0].State() == Core::Ads::AdsState::ReceivedReward;
  }
};

class AdsFixture : public EngineFixture {
 protected:
  AdsFixture() {
    GameDataX::SetStore(&store);
    RemoteConfig::ResetStatics();
    Core::Ads::AdsController::ResetStatics();
    AudioListener::SetVolume(1.0f);
    recording = Core::Events::EventBroker::Subscribe<Core::Ads::AdsEvent>(
        [this](const Core::Ads::AdsEvent& event) { published.push_back(event); });
  }
  ~AdsFixture() override {
    recording.Dispose();
    Core::Ads::AdsController::ResetStatics();
    RemoteConfig::ResetStatics();
    GameDataX::SetStore(nullptr);
  }

  static sdk::AdsSettings Settings() {
    sdk::AdsSettings settings = sdk::AdsSettings::BuiltInTest();
    settings.loadLatencySeconds = 0.5;
    settings.rewardedSeconds = 5.0;
    settings.interstitialCloseSeconds = 2.0;
    return settings;
  }

  // Server variables served from a file for this run.
  void Serve(sdk::AdsSettings& settings, const std::string& document) {
    const auto path = folder.Path() / "variables.json";
    std::ofstream(path) << document;
    settings.variablesSource = path.string();
  }

  // Starts the controller and lets the network initialise and fill both queues. A network
  // made beforehand is kept, as a device keeps its network between runs.
  Core::Ads::AdsController& Start(sdk::AdsSettings settings) {
    if (!network) network = std::make_shared<sdk::LocalAdNetwork>(settings);
    engine.Components().BeginBuild();
    ads = &Create("Ads").AddComponent<Core::Ads::AdsController>();
    ads->network = network;
    ads->adUnits = settings.units;
    engine.Components().EndBuild();
    AwaitInitialized();
    Seconds(1.5);
    return *ads;
  }

  // Server variables are read on a worker thread, in real time.
  void AwaitInitialized() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!network->IsInitialized() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    ASSERT_TRUE(network->IsInitialized());
  }

  void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  std::shared_ptr<Outcome> Await(const Core::Ads::AdsController::Result& result) {
    auto outcome = std::make_shared<Outcome>();
    ads->Await(
        result, [outcome](const Core::Ads::AdsEvent& event) { outcome->events.push_back(event); },
        [outcome] { outcome->ended = true; });
    return outcome;
  }

  // By full name (Rewarded_Revive_Dismissed) or by digest (Rewarded_Dismissed).
  bool Published(const std::string& name) const {
    for (const auto& event : published) {
      if (event.EventName() == name || event.EventDigest() == name) return true;
    }
    return false;
  }

  TempDir folder;
  MemorySettingsStore store;
  std::shared_ptr<sdk::LocalAdNetwork> network;
  Core::Ads::AdsController* ads = nullptr;
  std::vector<Core::Ads::AdsEvent> published;
  rx::Subscription recording;
};

}  // namespace bp::test
