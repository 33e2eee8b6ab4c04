#pragma once
// A round cycle that only writes down what its parts ask of it, in order, and decides the
// round the way the controller does: EndTheRound closes it, OnFail loses it finally.

#include <string>
#include <vector>

#include "RoundFixture.h"
#include "platform/engine/Component.h"
#include "tournament/RewardedOffer.h"
#include "tournament/RoundCycle.h"

namespace bp::test {

// What the round's parts run their routines on, in the controller's place.
class RoundHost final : public bp::Component {};

class RecordingRoundCycle final : public RoundCycle {
 public:
  void EndTheRound(float delay) override {
    Record("EndTheRound(" + std::to_string(static_cast<int>(delay)) + ")");
    IsGameContinuing = false;
  }
  void OnRunningWon() override { Record("OnRunningWon"); }
  void OnShootingWon() override { Record("OnShootingWon"); }
  void OnShootingLost(bool isAmmoRanOut) override {
    Record(isAmmoRanOut ? "OnShootingLost(ammo)" : "OnShootingLost(missed)");
  }
  void OnFail() override {
    Record("OnFail");
    finallyLost = true;
  }
  void OnFailPrevented() override { Record("OnFailPrevented"); }
  void OnTournamentWon() override { Record("OnTournamentWon"); }
  bool IsFinallyLost() const override { return finallyLost; }
  void ShowAmmoRanOut() override { Record("ShowAmmoRanOut"); }
  void RestartTheFinishCheck() override { Record("RestartTheFinishCheck"); }
  void CountMainPlayerKill() override { Record("CountMainPlayerKill"); }
  void CountAIShooterKill() override { Record("CountAIShooterKill"); }
  void DeclineInfiniteAmmo() override { Record("DeclineInfiniteAmmo"); }
  std::vector<BasePlayer*> ActivePlayers() const override { return active; }
  RoundFacts Facts() const override {
    RoundFacts now = facts;
    now.diedAICount = diedAICount;
    now.remainingAI = static_cast<int>(active.size()) - 1;
    return now;
  }

  std::vector<std::string> calls;
  std::vector<BasePlayer*> active;
  RoundFacts facts;
  bool finallyLost = false;

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};

// A round scene for one part of the cycle: the recording cycle, the component the part runs
// its routines on and the round's one rewarded offer. No ads controller is loaded, so no
// advertisement pays unless a testers' build grants the offers at once.
class RecordedRoundFixture : public RoundFixture {
 protected:
  RecordedRoundFixture() {
    Build([&] { host = &Create("Controller").AddComponent<RoundHost>(); });
  }

  void GrantOffersAtOnce(bool atOnce) {
    GameDataX::Set(SettingsKeys::DebugMode, atOnce);
    GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, atOnce);
  }

  RecordingRoundCycle cycle;
  RewardedOffer offer;
  RoundHost* host = nullptr;
};

}  // namespace bp::test
