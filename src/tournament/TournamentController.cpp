/*
 * Carries a tournament from round to round: it starts a round, books its outcome, and then reloads
 * the scene or plays the tournament's ending. StartTheRound raises the static Round, which
 * survives the reload; deaths reported by the characters lead to the finish checks or to
 * OnRunningLost. EndTheRound closes a round once and turns to OnTournamentWon when only the main
 * player is left, while OnRunningLost leaves the next step to the continue offers. Both a won and
 * a lost tournament pass through OnTournamentEnd into EndingRoutine, which shows the podium and
 * the leaderboard and sets Round back to 0.
 */
#include "tournament/TournamentController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "characters/PowerUpContainer.h"
#include "core/AudioManager.h"
#include "core/DependencyHolder.h"
#include "core/EventBroker.h"
#include "core/LevelKinds.h"
#include "core/MusicPlayer.h"
#include "core/Provided.h"
#include "core/SceneLoader.h"
#include "gameui/UIManager.h"
#include "mechanics/HittingBehaviour.h"
#include "mechanics/HittingBehaviours.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progress/GameDataX.h"
#include "progress/PlayerStats.h"
#include "tournament/BottleSpinner.h"
#include "tournament/CameraManager.h"
#include "tournament/GameManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/ProgressManager.h"
#include "tournament/SwipeData.h"
#include "tournament/WinnerPodium.h"

using Core::Events::EventBroker;
using Core::Statistics::PlayerStat;
using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;
using Stats = GameDataX::Statistics;

int TournamentController::FormattedLevel() {
  // With 3 games won and Round 2 this gives 3000 + 2 + 1000 = 4002: the thousands match Game(),
  // the rest is the round, as long as Round stays below 1000.
  return Stats::GamesWon() * 1000 + Round + 1000;
}

int TournamentController::LevelMoneyBonus() {
  const auto* progress = ProgressManager::Instance();
  const std::int64_t reward = progress ? progress->GetReward(true).moneyAmount : 0;
  // The sum is formed in 64 bits and capped before the cast, so a large reward plus the bonus
  // cannot wrap to a negative int.
  return static_cast<int>(std::min<std::int64_t>(reward + headshotBonusGainedDuringLevel,
                                                 std::numeric_limits<int>::max()));
}

int TournamentController::Game() {
  return Stats::GamesWon() + 1;
}

MinigameType TournamentController::CurrentMinigame() {
  const auto* manager = MinigameManager::Instance();
  return manager ? manager->currentMinigame : MinigameType::Shooting;
}

GameState TournamentController::CurrentState() {
  return BottleSpinner::state;
}

void TournamentController::ResetStatics() {
  Round = ReviveCount = DieCount = 0;
  mainPlayerConsecutiveShootCount = mainPlayerConsecutiveShootingRoundCount = 0;
  mainPlayerConsecutiveRunningCount = aiKillCountPerRound = 0;
  CurrentShooterAI.Reset();
  isWon = SkippedInfAmmoEndGame = IsRanEverInTournament = false;
  RoundAnalytics::BannerShown = false;
  headshotBonusGainedDuringLevel = headshotCount = 0;
  BottleSpinner::state = GameState::BottleSpin;
}

void TournamentController::OnCreate() {
  roundStartTime = bp::Time::UtcNow();
  const auto* holder = DependencyHolder::Instance();
  // Without a holder nothing is connected and every reference stays empty, which is why the
  // methods below test each one before use.
  if (!holder) return;
  audioManager = holder->AudioManager();
  gameManager = holder->GameManager();
  mainPlayer = holder->MainPlayer();
  minigameManager = holder->MinigameManager();
  musicPlayer = holder->MusicPlayer();
  playerHolder = holder->PlayerHolder();
  uiManager = holder->UIManager();
  finishChecks.Connect(*holder);
  continueOffers.Connect(*holder);
  // Needs mainPlayer, so it must come after the references are filled; otherwise the player's
  // death would have no listener.
  ListenToCharacters();
  ammoOffer.Connect(*holder);
  ListenToKillCam();
  analytics.Connect(*holder);
}

void TournamentController::ListenToCharacters() {
  // The characters report their accepted deaths; the round scene goes with both sides.
  if (auto* player = mainPlayer.Get()) {
    player->Died.AddListener([this, player] {
      Core::ZoomRoundCameraInSlowMotionTo(player->GetTransform());
      OnRunningLost();
    });
  }
  for (AIPlayer* ai : bp::FindAll<AIPlayer>(true)) {
    ai->Died.AddListener([this](AIPlayer& dead) {
      AnnounceTheShot(dead);
      OnAIDied(dead);
    });
  }
}

// Where the player's own kills count up as a combo, the combo speaks for each of them in
// the same place on the screen.
void TournamentController::AnnounceTheShot(const AIPlayer& dead) const {
  // The combo covers a kill only in the Hitting state and with OneKillToWin off. In the Running
  // state, or when one kill wins, the victim's name is shown here instead.
  const bool countedByCombo = !GameDataX::Constants::OneKillToWin() &&
                              Facts().spinState == MainGame::Management::GameState::Hitting;
  if (auto* ui = uiManager.Get(); ui && !countedByCombo) {
    ui->ShowRoundEnd(RoundEndStatus::AIDied, dead.Identity().name);
  }
}

// A kill that wants the slow-motion close-up of its target (see KillCamRequested).
void TournamentController::ListenToKillCam() {
  killCamRequested = EventBroker::Subscribe<MainGame::Shots::KillCamRequested>(
      [](const MainGame::Shots::KillCamRequested& request) {
        if (auto* target = request.target.Get()) {
          Core::ZoomRoundCameraInSlowMotionTo(target->GetTransform());
        }
      });
}

void TournamentController::OnDestroy() {
  finishChecks.StopTheFinishCheck();
  ammoOffer.Disconnect();
  killCamRequested.Dispose();
  analytics.Disconnect();
}

std::vector<BasePlayer*> TournamentController::ActivePlayers() const {
  if (const auto* roster = playerHolder.Get()) return roster->ActivePlayers();
  return {};
}

bool TournamentController::IsTournamentWon() const {
  const auto active = ActivePlayers();
  // An empty roster is no win, and neither is a single survivor other than the main player.
  return active.size() == 1 && active.front() == static_cast<BasePlayer*>(mainPlayer.Get());
}

float TournamentController::PastTime() const {
  const auto elapsed = bp::Time::UtcNow() - roundStartTime;
  // The ratio of 60 makes the unit minutes: 90 seconds come out as 1.5. The clock is UTC, so slow
  // motion does not shorten the result.
  return std::chrono::duration<float, std::ratio<60>>(elapsed).count();
}

RoundFacts TournamentController::TournamentFacts() {
  return {.minigame = CurrentMinigame(),
          .spinState = CurrentState(),
          .formattedLevel = FormattedLevel(),
          .round = Round,
          .reviveCount = ReviveCount,
          .skippedInfAmmoEndGame = SkippedInfAmmoEndGame};
}

RoundFacts TournamentController::Facts() const {
  RoundFacts facts = TournamentFacts();
  facts.diedAICount = diedAICount;
  // RemainingAI is the number of active players less one for the main player, so it is -1 when
  // there is no roster.
  facts.remainingAI = RemainingAI();
  facts.pastTime = PastTime();
  facts.tournamentEndCounted = tournamentEndCounted;
  facts.shotCount = MainPlayerShotCount();
  return facts;
}

int TournamentController::MainPlayerShotCount() const {
  auto* main = mainPlayer.Get();
  const auto* tool = main ? HittingBehaviours::For(main->Owner(), CurrentMinigame()) : nullptr;
  return tool ? tool->shootCount : 0;
}

void TournamentController::StartTheRound() {
  roundStartTime = bp::Time::UtcNow();
  if (auto* music = musicPlayer.Get()) music->SetVolume(MusicPlayer::LowVolume);
  if (auto* roster = playerHolder.Get()) roster->OnNewRound();
  if (auto* music = musicPlayer.Get()) music->SetVolume(MusicPlayer::LowVolume);
  if (auto* minigames = minigameManager.Get()) minigames->StartMinigame(GameState::BottleSpin);
  // Must be read before the increment below. Round is 0 here only when a tournament begins, since
  // EndingRoutine resets it.
  const bool firstRound = Round == 0;
  // Raised before the analytics calls, so the first round is reported as 1: with no games won,
  // FormattedLevel gives 1001.
  Round += 1;
  if (firstRound) FirstRoundStep();
  analytics.SendLevelStarted();
}

void TournamentController::FirstRoundStep() {
  // The shot bonus is cleared when the next tournament opens, not in OnTournamentEnd, because
  // LevelMoneyBonus still adds it to the reward after the last round.
  headshotBonusGainedDuringLevel = headshotCount = 0;
  SkippedInfAmmoEndGame = false;
  analytics.SendGameStarted();
  mainPlayerConsecutiveShootCount = mainPlayerConsecutiveShootingRoundCount = 0;
  mainPlayerConsecutiveRunningCount = 0;
  Stats::SetGamesStarted(Stats::GamesStarted() + 1);
  roundStartTime = bp::Time::UtcNow();
  if (auto* spinner = bp::FindFirst<BottleSpinner>()) {
    // The first round's bottle spins without waiting for the player, as if swiped to the left.
    spinner->SpinTheBottle(SwipeData{.Direction = SwipeDirection::Left});
  }
}

void TournamentController::StopTheShooter() {
  const auto* minigames = minigameManager.Get();
  if (!minigames) return;
  // In the Hitting state the main player holds the weapon; in the Running state the main player
  // runs and CurrentShooterAI shoots. In any other state there is no one to stop.
  if (minigames->currentState == GameState::Hitting) {
    if (auto* player = mainPlayer.Get()) player->StopHitting();
  } else if (minigames->currentState == GameState::Running) {
    if (auto* shooter = CurrentShooterAI.Get()) shooter->StopHitting();
  }
}

void TournamentController::EndTheRound(float delay) {
  // Stands before the guard, so the count is cleared even when the round was already decided.
  aiKillCountPerRound = 0;
  if (!IsGameContinuing) return;
  // Lowered before the shooter is stopped and the scene reloaded, so that a death or crossing
  // arriving from here on returns at its guard.
  IsGameContinuing = false;
  StopTheShooter();
  // A won tournament leaves without a countdown or reload here; EndingRoutine takes over the way
  // back.
  if (IsTournamentWon()) {
    OnTournamentWon();
    return;
  }
  if (delay > 0.0f) {
    if (auto* ui = uiManager.Get()) ui->StartCountdown();
  }
  if (auto* game = gameManager.Get()) game->ReloadScene(delay, true);
}

// This and the two shooting outcomes only book and show a result. They leave IsGameContinuing as
// it is, so EndTheRound still has to follow, as it does in OnAmmoRanOut.
void TournamentController::OnRunningWon() {
  if (auto* audio = audioManager.Get()) audio->PlayOneShot(Core::Audio::ClipLabel::WellDone);
  if (auto* ui = uiManager.Get()) ui->ShowRoundEnd(RoundEndStatus::YouSurvived, "");
  Stats::SetRoundsPlayed(Stats::RoundsPlayed() + 1);
  analytics.SendLevelCompleted(false);
}

void TournamentController::OnRunningLost() {
  if (!IsGameContinuing) return;
  // The round is closed here without EndTheRound, so no reload is scheduled while the continue
  // offers are up. The tournament then moves on through OnFail or OnFailPrevented.
  IsGameContinuing = false;
  StopTheShooter();
  const std::string name = mainPlayer ? mainPlayer->Identity().name : "";
  if (auto* ui = uiManager.Get()) ui->ShowRoundEnd(RoundEndStatus::DISQUALIFIED, name);
  continueOffers.Open();
}

void TournamentController::OnShootingWon() {
  Core::Statistics::Statistics::PlayerStats::Increase(PlayerStat::Kill, 1.0f);
  mainPlayerConsecutiveShootCount = 0;
  Stats::SetRoundsPlayed(Stats::RoundsPlayed() + 1);
  // Asked before EndTheRound runs, so the report can already tell a round that also wins the
  // tournament from an ordinary one.
  analytics.SendLevelCompleted(IsTournamentWon());
  if (auto* ui = uiManager.Get()) ui->ShowRoundEnd(RoundEndStatus::NiceJob, "");
}

void TournamentController::OnShootingLost(bool isAmmoRanOut) {
  // Counts lost shooting rounds in a row, not shots: two losses make 2, and the next OnShootingWon
  // sets it back to 0.
  mainPlayerConsecutiveShootCount += 1;
  Stats::SetRoundsPlayed(Stats::RoundsPlayed() + 1);
  Core::ActivateRoundCamera(Core::CameraView::ShootingUnfocused);
  if (auto* ui = uiManager.Get()) {
    ui->ShowRoundEnd(
        isAmmoRanOut ? RoundEndStatus::AmmoRanOut : RoundEndStatus::EveryonePastFinishMissed, "");
  }
  analytics.SendLevelFailed(false);
}

void TournamentController::OnFail() {
  // A second call would count the death, the round and the lost tournament twice.
  if (finallyLost) return;
  finallyLost = true;
  // The main player leaves the roster before EndingRoutine draws the ranking from it.
  if (auto* roster = playerHolder.Get()) roster->DeactivatePlayer(mainPlayer.Get());
  DieCount += 1;
  if (IsMinigameLevel(CurrentMinigame())) {
    Stats::SetSkippedMiniGameCount(Stats::SkippedMiniGameCount() + 1);
  }
  if (auto* ui = uiManager.Get()) ui->ActivateGroup(UIGroupController::Group::Running);
  Stats::SetRoundsPlayed(Stats::RoundsPlayed() + 1);
  // Runs before the level's failure is sent, so Facts already has tournamentEndCounted set for
  // that report, while SendGameFailed inside it still finds it false.
  OnTournamentLost(1.0f);
  analytics.SendLevelFailed(true);
}

void TournamentController::OnFailPrevented() {
  Stats::SetRoundsPlayed(Stats::RoundsPlayed() + 1);
  // Round is left as it is, so StartTheRound after the reload goes on to the next round instead of
  // opening a new tournament.
  ReviveCount += 1;
  Stats::SetReviveCount(Stats::ReviveCount() + 1);
  const auto* container = PowerUpContainer::Instance();
  // Added through the class and not through this scene's mainPlayer, since the scene is reloaded
  // below. Without a container a default PowerUp is added.
  MainPlayer::AddPowerUp(container ? container->shieldPowerUp : PowerUp{});
  analytics.SendLevelFailed(false);
  if (auto* game = gameManager.Get()) game->ReloadScene(0.0f, true);
}

void TournamentController::OnTournamentWon() {
  isWon = true;
  // Must be sent before GamesWon is raised, because FormattedLevel and Game are built on it: with
  // 3 games won and Round 5 the level is 4005, afterwards it would be 5005.
  analytics.SendGameCompleted();
  Core::Statistics::Statistics::PlayerStats::Increase(PlayerStat::Win, 1.0f);
  Stats::SetGamesWon(Stats::GamesWon() + 1);
  if (auto* audio = audioManager.Get()) audio->PlayOneShot(Core::Audio::ClipLabel::CongratsSound);
  OnTournamentEnd(kTournamentEndDelay);
  ReviveCount = 0;
  DieCount = 0;
}

void TournamentController::OnTournamentLost(float delay) {
  // Every lost tournament sets the flag again until the IsFirstDieClaimed key has been stored.
  if (!GameDataX::Has(SettingsKeys::IsFirstDieClaimed)) {
    if (auto* game = gameManager.Get()) game->isFirstDie = true;
  }
  isWon = false;
  analytics.SendGameFailed();
  Stats::SetGamesLost(Stats::GamesLost() + 1);
  Core::Statistics::Statistics::PlayerStats::Increase(PlayerStat::Death, 1.0f);
  Stats::SetRestartCount(Stats::RestartCount() + 1);
  OnTournamentEnd(delay);
}

void TournamentController::OnTournamentEnd(float delay) {
  mainPlayerConsecutiveShootCount = mainPlayerConsecutiveShootingRoundCount = 0;
  mainPlayerConsecutiveRunningCount = 0;
  Stats::SetGamesFinished(Stats::GamesFinished() + 1);
  tournamentEndCounted = true;
  if (!Stats::IsTheFirstGamePlayed()) Stats::SetIsTheFirstGamePlayed(true);
  StartRoutine(EndingRoutine(delay));
}

bp::Routine TournamentController::EndingRoutine(float delay) {
  // The waits are in real seconds, so a close-up's slow motion cannot stretch them. A win takes 2
  // + 1 + 3 = 6 seconds to the popups or reload, a loss through OnFail 1 + 1 + 3 = 5.
  co_await bp::WaitRealSeconds(delay);
  Core::SceneManagement::ResetTimeScale();
  // One draw of the ranking for both: the podium and the board show the same order.
  const std::vector<int> ranking = FinalRanking();
  bp::Log::Info("[TournamentController] podium: {}", ranking.empty() ? -1 : ranking.front());
  ShowThePodium(ranking);
  co_await bp::WaitRealSeconds(kLeaderboardDelay);
  // The next StartTheRound takes 0 as the sign of a new tournament, so the reset has to come
  // before the reload at the end.
  Round = 0;
  IsRanEverInTournament = false;
  if (auto* ui = uiManager.Get()) ui->ShowLeaderboard(NamesOf(ranking));
  co_await bp::WaitRealSeconds(kLeaderboardSeconds);
  // The rewards come over the podium: its names would cross theirs.
  if (auto* podium = WinnerPodium::Instance()) podium->ShowNames(false);
  // A won tournament's popups end with the menu's reload themselves.
  auto* ui = uiManager.Get();
  if (isWon && ui && Core::Provided<LevelEndFlow>::Get()) {
    ui->ShowNextPopup();
  } else if (auto* game = gameManager.Get()) {
    game->ReloadScene(0.0f, true);
  }
}

std::vector<int> TournamentController::FinalRanking() const {
  std::vector<int> ranking;
  const auto* roster = playerHolder.Get();
  if (!roster) return ranking;
  // Popping from the top turns the stack into a list with first place at index 0, the order that
  // ShowThePodium and NamesOf expect.
  for (std::stack<int> drawn = roster->GetRandomFilledDeadPlayerIndexes(isWon); !drawn.empty();
       drawn.pop()) {
    ranking.push_back(drawn.top());
  }
  return ranking;
}

// First place on top.
std::stack<std::string> TournamentController::NamesOf(const std::vector<int>& ranking) {
  std::stack<std::string> names;
  const auto* identities = LevelDataManager::Instance();
  // Walks from last place to first, so that first place is pushed last: a ranking of 4, 0, 2 is
  // pushed as 2, 0, 4 and leaves 4 on top. Index 0 takes the player's own name from PlayerData.
  for (auto index = ranking.rbegin(); index != ranking.rend(); ++index) {
    names.push(*index == 0 || !identities ? GameDataX::PlayerData::PlayerName()
                                          : identities->GetIdentity(*index).name);
  }
  return names;
}

void TournamentController::ShowThePodium(const std::vector<int>& ranking) const {
  if (auto* ui = uiManager.Get()) ui->HideTheRound();
  // A place the ranking does not reach becomes -1: a ranking of 3, 0 fills the podium with 3, 0
  // and -1, and an empty one with -1 three times.
  const auto place = [&](std::size_t at) { return at < ranking.size() ? ranking[at] : -1; };
  if (auto* podium = WinnerPodium::Instance()) {
    podium->Fill(place(0), place(1), place(2));
    podium->Show();
  } else {
    // With no podium in the scene, only the camera moves to its view.
    Core::ActivateRoundCamera(Core::CameraView::WinnerPodium);
  }
}

// This and the three senders below only report a tap; the offers themselves are opened by
// OnClickedContinue and OnClickSkipLevel.
void TournamentController::SendReviveButtonClickEvent() const {
  analytics.SendOfferClick(&EventsAndAnalytics::LogClickedReviveEvent);
}

void TournamentController::SendSkipReviveButtonClickEvent() const {
  analytics.SendOfferClick(&EventsAndAnalytics::LogClickedSkipReviveEvent);
}

void TournamentController::SendSkipLevelButtonClickEvent() const {
  analytics.SendOfferClick(&EventsAndAnalytics::LogClickedSkipLevelEvent);
}

void TournamentController::SendSkipSkipLevelButtonClickEvent() const {
  analytics.SendOfferClick(&EventsAndAnalytics::LogClickedSkipSkipLevelEvent);
}
