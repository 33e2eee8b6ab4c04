#pragma once
// The real Boot and Main scenes, headless, on the in-memory store and recording analytics:
// a test plays the game through them, frame by frame, and drives outcomes the way the
// mechanics will (characters moved by their controllers, AI players killed through Die).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "core/GameState.h"
#include "platform/store/MemorySettingsStore.h"
#include "support/EngineFixture.h"
#include "support/RecordingServices.h"

class TournamentController;
namespace bp::sdk {
class LocalAdNetwork;
class LocalCrossPromotion;
}  // namespace bp::sdk

namespace bp::test {

class ScenarioFixture : public EngineFixture {
 protected:
  // With autoplay the game's own bot presses play and taps, as in a headless run. With an
  // ad network, our local one sits in Boot; none: advertisements are off. Likewise the
  // cross-promotion.
  explicit ScenarioFixture(bool autoplay = false,
                           std::shared_ptr<sdk::LocalAdNetwork> adNetwork = nullptr,
                           std::shared_ptr<sdk::LocalCrossPromotion> crossPromotion = nullptr);
  ~ScenarioFixture() override;

  // Steps until `done` holds; false when `maxSeconds` of game time pass first.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 60.0);
  // Boot loaded, and Main showing the menu.
  void StartGame();
  void PressPlay();
  // Waits for the bottle to stop and the round's phase to begin; returns the phase.
  MainGame::Management::GameState WaitForRoundPhase();
  // Plays rounds from the first until one an AI shoots (lost shooting rounds lean the
  // bottle away from the main player); false when none came within eight.
  bool PlayUntilAnAIShoots();
  // In a round an AI shoots: waits for its plan and empties it, so that no one is shot
  // unless the test says so. Returns the shooter, or null in other rounds.
  AIPlayer* DisarmTheShooter();
  // Plays from the first round until every AI player is out: a runner is shot in each
  // round, and a round the last AI shoots is survived. False when it took over twelve rounds.
  bool ShootEveryAIOut();
  // Waits for the continue or skip-level panel after the main player's death and presses
  // its give-up button once it shows; false when it did not come.
  bool GiveUpTheContinue();
  // Eliminates runners round after round until the main player is the last one standing;
  // `eachRound` runs as each round's phase begins. False when that took too long.
  bool WinTheTournament(const std::function<void(int round)>& eachRound = {});
  // Presses the button on `object` as a tap does; false when it cannot take a tap now.
  static bool Press(const GameObject* object);
  // Presses it once its group has faded in and takes taps; false when it did not within
  // two seconds.
  bool PressOnceItTakesTaps(const GameObject* object);
  // Waits for the round scene to be replaced by a new one; an interstitial shown between
  // is closed as soon as it may be, as a player would.
  bool WaitForReload();
  // Waits for the menu of a new round scene after a tournament ended (skipping the weapon
  // reward and closing an interstitial on the way).
  bool WaitForMenu();

  TournamentController& Controller() const;
  MainPlayer& Player() const;
  // The AI players still in the tournament.
  std::vector<AIPlayer*> ActiveAIs() const;
  // An active AI player that is not the round's shooter, or null.
  AIPlayer* Runner() const;

  // The names of the events the social SDK was sent, in order.
  std::vector<std::string> EventNames() const;
  // A numeric parameter of the last event called `name`.
  double LastParameter(const std::string& event, const std::string& name) const;
  int CountOf(const std::string& event) const;

  MemorySettingsStore store;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingSocial> social = std::make_shared<RecordingSocial>();

 private:
  // By id, not address: the next scene's controller may be built where the last one was.
  ObjectId MainSceneIdentity() const;
  // Closes an interstitial of the local network once it may be closed.
  void CloseAnInterstitial() const;

  std::shared_ptr<sdk::LocalAdNetwork> adNetwork_;
};

}  // namespace bp::test
