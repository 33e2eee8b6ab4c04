// The bottle spinner's tap, spin and spin end.

#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "core/AudioManager.h"
#include "core/DependencyHolder.h"
#include "core/LevelKinds.h"
#include "core/RandomChoice.h"
#include "gameui/UIManager.h"
#include "mechanics/Ball.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "progress/GameDataX.h"
#include "tournament/BottleSpinCanvas.h"
#include "tournament/BottleSpinner.h"
#include "tournament/CameraManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/SpinningBottle.h"
#include "tournament/TournamentController.h"

using Core::CameraView;
using MainGame::Management::GameState;
using MainGame::Management::IsBallMinigame;

namespace {
// Only a round with exactly this many characters uses the plain top-down spin camera; any other
// count, smaller ones included, gets the special-level view.
constexpr int kSmallCircle = 5;

DependencyHolder* Holder() {
  return DependencyHolder::Instance();
}

// Does nothing when the holder or its UI manager is absent, so the spin goes on in a scene without
// them.
void ActivateGroup(UIGroupController::Group group) {
  if (auto* ui = Holder() ? Holder()->UIManager() : nullptr) ui->ActivateGroup(group);
}
}  // namespace

bool BottleSpinner::TapStartsSpin() const {
  // The bottle waits while a pre-round advertisement is on its way.
  if (BottleSpinCanvas::IsOfferOpen()) return false;
  // A tap on a button is not a spin.
  const bp::GameObject* selected = bp::ui::Events().CurrentSelected();
  // Only an object on the UI layer blocks the tap; a selection on another layer, or none, lets it
  // through.
  if (selected && selected->Layer() == bp::Layers::kUI) return false;
  return bp::Input::PointerDown();
}

void BottleSpinner::OnFrame() {
  // A tap has no direction of its own, so it is passed on as a swipe to the right, which
  // SpinTheBottle turns into a clockwise spin.
  if (readyToSpin && TapStartsSpin()) SpinTheBottle(SwipeData{.Direction = SwipeDirection::Right});
}

void BottleSpinner::PrepareToSpin(bool firstRound) {
  StartRoutine(Prepare(firstRound));
}

// The bottle screen is asked for at once, but readyToSpin waits in the first round, so OnFrame
// ignores taps made during the delay.
bp::Routine BottleSpinner::Prepare(bool firstRound) {
  ActivateGroup(UIGroupController::Group::Bottle);
  if (firstRound) co_await bp::WaitRealSeconds(kFirstRoundTapDelay);
  readyToSpin = true;
}

void BottleSpinner::SpinTheBottle(const SwipeData& swipteData) {
  // Cleared before anything else, so that OnFrame cannot start a second spin while the bottle is
  // turning.
  readyToSpin = false;
  ShowTheSpin();
  const RoundField field = TakeTheField();
  BasePlayer* chosen = ChooseTarget(field);
  target = chosen;
  // The AI players who do not shoot run: all of them when the main player is chosen, all but one
  // when an AI player is. The main player is not put in this list.
  runners.clear();
  for (BasePlayer* ai : field.ais) {
    if (ai != chosen) runners.emplace_back(ai);
  }
  auto* bottle = spinningBottle.Get();
  // chosen is null when the field is empty, for example because there is no player holder.
  if (!bottle || !chosen) {
    bp::Log::Error("[BottleSpinner] no bottle or no one to spin to; the round cannot start");
    return;
  }
  const bool clockwise =
      swipteData.Direction == SwipeDirection::Right || swipteData.Direction == SwipeDirection::Up;
  bottle->Spin(chosen->GetTransform(), clockwise, [this] { OnSpinningEnd(); });
}

void BottleSpinner::ShowTheSpin() {
  Core::ActivateRoundCamera(LevelDataManager::characterCount == kSmallCircle
                                ? CameraView::BottleSpinningTopDown
                                : CameraView::BottleSpinningSpecialLevelTopDown);
  ActivateGroup(UIGroupController::Group::None);
  if (auto* audio = Holder() ? Holder()->AudioManager() : nullptr) {
    audio->PlayOneShot(Core::Audio::ClipLabel::BottleSpin);
  }
}

BottleSpinner::RoundField BottleSpinner::TakeTheField() const {
  RoundField field;
  for (BasePlayer* player :
       playerHolder ? playerHolder->ActivePlayers() : std::vector<BasePlayer*>{}) {
    if (dynamic_cast<MainPlayer*>(player)) {
      field.main = player;
    } else {
      field.ais.push_back(player);
    }
  }
  return field;
}

// Can still overturn the decision made in OnCreate: a weapon or ammunition click on the offer
// screen stores the override, and a state of Running then becomes Hitting here. The flag is
// cleared as it is used, so it counts for one spin.
BasePlayer* BottleSpinner::ChooseTarget(const RoundField& field) {
  if (GameDataX::Constants::OverrideSpinToShoot()) {
    GameDataX::Constants::SetOverrideSpinToShoot(false);
    state = GameState::Hitting;
  }
  BasePlayer* chosen = field.main;
  // With no AI players the main player is chosen even if the state was Running, and the else
  // branch sets the state to match.
  if (state != GameState::Hitting && !field.ais.empty()) {
    chosen = Core::Utils::tamsel::ListExtensions::GetRandom(field.ais);
    TournamentController::mainPlayerConsecutiveRunningCount += 1;
  } else {
    state = GameState::Hitting;
  }
  // Changing role wipes the streak of the other role. With a running count of 2 and both shooting
  // counts at 0, WillMainPlayerBeTarget works with a threshold of 0.4 - 0.2 = 0.2.
  if (chosen != field.main) {
    TournamentController::mainPlayerConsecutiveShootCount = 0;
    TournamentController::mainPlayerConsecutiveShootingRoundCount = 0;
  } else {
    TournamentController::mainPlayerConsecutiveRunningCount = 0;
  }
  return chosen;
}

void BottleSpinner::OnSpinningEnd() {
  auto* minigames = minigameManager.Get();
  auto* chosen = target.Get();
  // The chosen player's type decides the round: the main player starts it as Hitting, an AI player
  // as Running. Casting null gives null, so a target that is gone matches neither branch.
  if (dynamic_cast<MainPlayer*>(chosen)) {
    if (minigames) minigames->StartMinigame(GameState::Hitting);
    if (auto* controller = Holder() ? Holder()->TournamentController() : nullptr) {
      controller->StartTheFinishCheck();
    }
    // In the ball levels the ball on the spot starts following the aim.
    if (auto* tool = PrankToolSpawner::tool.Get()) {
      if (auto* ball = tool->GetComponent<Ball>()) ball->BeforeShooting();
    }
  } else if (auto* shooter = dynamic_cast<AIPlayer*>(chosen)) {
    if (minigames) minigames->StartMinigame(GameState::Running);
    shooter->SetState(BasePlayer::State::Hitting);
    TournamentController::CurrentShooterAI = shooter;
  }
  for (const auto& ref : runners) {
    BasePlayer* runner = ref.Get();
    // A runner who is already running is skipped, so that he is not reset and started a second
    // time.
    if (!runner || runner->state == BasePlayer::State::Running) continue;
    runner->Reset();
    runner->SetState(BasePlayer::State::Running);
    runner->StartRunning();
  }
  // Comes last because the steps above still use this object's members.
  bp::Destroy(*this);
}
