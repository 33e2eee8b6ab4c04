/*
 * Runs the game's own scenes under a test and moves them from one known point to the next: the
 * menu, the bottle, a round's phase, the reload into another round. The waits rest on StepUntil,
 * which advances the engine frame by frame until a condition on the live scene holds or time runs
 * out. The usual order is StartGame, PressPlay, WaitForRoundPhase, then WaitForReload. Game state
 * kept in statics is reset both when the fixture is built and when it goes, so that tests do not
 * affect one another.
 */
#include "ScenarioFixture.h"

#include <algorithm>
#include <variant>

#include "autoplay/BotForBoot.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/HomeScreen.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/input/Input.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "services/AdsController.h"
#include "tournament/BottleSpinner.h"
#include "tournament/GameManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/TournamentController.h"
#include "tournament/WeaponRewardPopup.h"

namespace bp::test {

using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;

// The store and the clean statics are in place before the scenes are registered. adNetwork_ is
// copied first, so it stays valid after the parameter is moved into the options.
ScenarioFixture::ScenarioFixture(bool autoplay, std::shared_ptr<sdk::LocalAdNetwork> adNetwork,
                                 std::shared_ptr<sdk::LocalCrossPromotion> crossPromotion)
    : adNetwork_(adNetwork) {
  GameDataX::SetStore(&store);
  TournamentController::ResetStatics();
  LevelDataManager::ResetStatics();
  Core::Ads::AdsController::ResetStatics();
  RemoteConfig::ResetStatics();
  GameDataX::PlayerData::CurrentMap.reset();
  social->initialized = true;
  content::scenes::GameSceneOptions options;
  options.data = content::scenes::LoadGameData();
  options.analytics = analytics;
  options.social = social;
  if (autoplay) options.addToBoot = ::autoplay::BotForBoot({});
  options.adNetwork = std::move(adNetwork);
  options.crossPromotion = std::move(crossPromotion);
  content::scenes::RegisterGameScenes(engine.Scenes(), std::move(options));
}

// The scenes go first, while the statics and the store that their objects may still use are in
// place. The store is detached last, before the member itself is destroyed.
ScenarioFixture::~ScenarioFixture() {
  engine.Scenes().UnloadAll();
  TournamentController::ResetStatics();
  LevelDataManager::ResetStatics();
  Core::Ads::AdsController::ResetStatics();
  RemoteConfig::ResetStatics();
  GameDataX::PlayerData::CurrentMap.reset();
  GameDataX::SetStore(nullptr);
}

// The condition is tested before each step and once more after the last, so a wait already
// fulfilled costs no frame and the final frame still counts: a limit of three frames gives up to
// four tests. Conditions may act too, such as closing an interstitial on each test.
bool ScenarioFixture::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  for (double t = 0.0; t < maxSeconds; t += kFrame) {
    if (done()) return true;
    Step();
  }
  return done();
}

void ScenarioFixture::StartGame() {
  engine.Scenes().LoadSceneAsync("Boot");
  ASSERT_TRUE(WaitForMenu());
}

void ScenarioFixture::CloseAnInterstitial() const {
  // The conditional yields a temporary optional that the reference keeps alive, so `ad` stays
  // readable whatever Close does.
  const auto& ad = adNetwork_ ? adNetwork_->Showing() : std::nullopt;
  if (ad && ad->format == sdk::AdFormat::Interstitial) adNetwork_->Close();
}

bool ScenarioFixture::WaitForMenu() {
  return StepUntil([this] {
    CloseAnInterstitial();
    // On the way, the weapon reward is skipped as soon as its skip button shows.
    if (const auto* popup = WeaponRewardPopupContoller::Instance()) Press(popup->skipButton.Get());
    const auto* ui = UIManager::Instance();
    return ui && TournamentController::Round == 0 &&
           ui->uiGroupController.ActiveGroup() == UIGroupController::Group::HomeScreen;
  });
}

void ScenarioFixture::PressPlay() {
  auto* home = FindFirst<content::scenes::HomeScreen>();
  ASSERT_NE(home, nullptr);
  home->Play();
}

// Gives BottleSpin when the waits run out, which callers take for neither Running nor Hitting.
// With no spinner in the scene nothing is tapped.
GameState ScenarioFixture::WaitForRoundPhase() {
  // After the first round the bottle waits for a tap.
  StepUntil([] {
    const auto* spinner = FindFirst<BottleSpinner>();
    return !spinner || spinner->readyToSpin;
  });
  if (FindFirst<BottleSpinner>())
    Input::Script().Tap(Input::Script().NextFrame(), Vec2(270.0f, 600.0f));
  StepUntil([] {
    const auto* minigames = MinigameManager::Instance();
    return minigames && minigames->currentState != GameState::BottleSpin;
  });
  const auto* minigames = MinigameManager::Instance();
  return minigames ? minigames->currentState : GameState::BottleSpin;
}

bool ScenarioFixture::PlayUntilAnAIShoots() {
  for (int round = 0; round < 8; ++round) {
    if (WaitForRoundPhase() == GameState::Running) return true;
    if (!WaitForReload()) return false;
  }
  return false;
}

// Empties the shooter's lists once its routine runs, or after 20 s at the latest. Null means that
// no AI has the gun.
AIPlayer* ScenarioFixture::DisarmTheShooter() {
  AIPlayer* shooter = TournamentController::CurrentShooterAI.Get();
  if (!shooter) return nullptr;
  StepUntil([&] { return shooter->shootRoutine.IsRunning(); }, 20.0);
  shooter->shootingData.clear();
  shooter->targetData.clear();
  return shooter;
}

bool ScenarioFixture::Press(const GameObject* object) {
  auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
  if (!button || !object->ActiveInHierarchy() || !button->IsInteractable()) return false;
  button->onClick.Invoke();
  return true;
}

bool ScenarioFixture::PressOnceItTakesTaps(const GameObject* object) {
  // Held as a Ref because the object may be destroyed during the steps; that ends the wait early
  // and Press then returns false.
  const Ref<GameObject> pressed = const_cast<GameObject*>(object);
  StepUntil(
      [&] {
        const GameObject* live = pressed.Get();
        const auto* button = live ? live->GetComponent<ui::Button>() : nullptr;
        return !button || (live->ActiveInHierarchy() && button->IsInteractable());
      },
      2.0);
  return Press(pressed.Get());
}

bool ScenarioFixture::WinTheTournament(const std::function<void(int round)>& eachRound) {
  constexpr int kMostRounds = 24;
  for (int round = 0; round < kMostRounds; ++round) {
    if (WaitForRoundPhase() == GameState::Running) DisarmTheShooter();
    if (eachRound) eachRound(round);
    // Kills without stepping until the round is decided. The break is needed because with no
    // runner left nothing in the loop could change IsGameContinuing.
    while (Controller().IsGameContinuing) {
      AIPlayer* victim = Runner();
      if (!victim) break;
      victim->Die();
    }
    if (TournamentController::isWon) return true;
    if (!WaitForReload()) return false;
  }
  return false;
}

// Makes one kill a round with a reload between, for twelve rounds at most; a round without a
// runner is waited out instead.
bool ScenarioFixture::ShootEveryAIOut() {
  for (int round = 0; round < 12; ++round) {
    const GameState phase = WaitForRoundPhase();
    if (phase == GameState::Running) DisarmTheShooter();
    if (AIPlayer* victim = Runner()) {
      victim->Die();
    } else if (!StepUntil([&] { return !Controller().IsGameContinuing; })) {
      return false;
    }
    if (ActiveAIs().empty()) return true;
    if (!WaitForReload()) return false;
  }
  return false;
}

bool ScenarioFixture::GiveUpTheContinue() {
  // Kept across frames, as a panel can be active before its button is. The button of either offer
  // will do.
  const GameObject* giveUp = nullptr;
  const bool shown = StepUntil(
      [&] {
        const auto* ui = UIManager::Instance();
        const auto group =
            ui ? ui->uiGroupController.ActiveGroup() : UIGroupController::Group::None;
        if (group == UIGroupController::Group::ContinuePanel)
          giveUp = ui->continuePanelDieButton.Get();
        if (group == UIGroupController::Group::SkipLevelPanel)
          giveUp = ui->skipLevelPanelDieButton.Get();
        return giveUp && giveUp->ActiveInHierarchy();
      },
      10.0);
  return shown && Press(giveUp);
}

ObjectId ScenarioFixture::MainSceneIdentity() const {
  const auto* controller = FindFirst<TournamentController>();
  return controller ? controller->Id() : ObjectId{};
}

// A reload shows as a TournamentController with another id. Between scenes the id is empty, which
// does not count: ids 7, none, 9 end the wait at 9. Call it before the new scene is in, or that
// one is taken for the old.
bool ScenarioFixture::WaitForReload() {
  const ObjectId before = MainSceneIdentity();
  const bool reloaded = StepUntil([&] {
    CloseAnInterstitial();
    const ObjectId now = MainSceneIdentity();
    return now != ObjectId{} && now != before;
  });
  // The new scene starts its round in its first frame.
  Step();
  return reloaded;
}

TournamentController& ScenarioFixture::Controller() const {
  auto* controller = FindFirst<TournamentController>();
  BP_ASSERT(controller, "a round scene is loaded");
  return *controller;
}

MainPlayer& ScenarioFixture::Player() const {
  auto* player = FindFirst<MainPlayer>();
  BP_ASSERT(player, "a round scene is loaded");
  return *player;
}

std::vector<AIPlayer*> ScenarioFixture::ActiveAIs() const {
  std::vector<AIPlayer*> ais;
  for (BasePlayer* player : PlayerHolder::Instance()->ActivePlayers()) {
    if (auto* ai = dynamic_cast<AIPlayer*>(player)) ais.push_back(ai);
  }
  return ais;
}

// Passes over the AI at the gun; null when nobody else is left.
AIPlayer* ScenarioFixture::Runner() const {
  for (AIPlayer* ai : ActiveAIs()) {
    if (ai->state != BasePlayer::State::Hitting) return ai;
  }
  return nullptr;
}

std::vector<std::string> ScenarioFixture::EventNames() const {
  std::vector<std::string> names;
  for (const auto& [name, parameters] : social->events) names.push_back(name);
  return names;
}

// Searches from the newest event back. An event without the parameter, or with a value that is
// neither int32 nor float, is passed over for an older one; if none fits, the test fails and -1 is
// returned.
double ScenarioFixture::LastParameter(const std::string& event, const std::string& name) const {
  for (auto it = social->events.rbegin(); it != social->events.rend(); ++it) {
    if (it->first != event) continue;
    for (const auto& parameter : it->second) {
      if (parameter.name != name) continue;
      if (const auto* i = std::get_if<std::int32_t>(&parameter.value)) return *i;
      if (const auto* f = std::get_if<float>(&parameter.value)) return *f;
    }
  }
  ADD_FAILURE() << "no " << event << " with " << name;
  return -1.0;
}

int ScenarioFixture::CountOf(const std::string& event) const {
  const auto names = EventNames();
  return static_cast<int>(std::count(names.begin(), names.end(), event));
}

}  // namespace bp::test
