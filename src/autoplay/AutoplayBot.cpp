/*
 * Runs the bot one frame at a time: it reports the round's phase, deals with whatever covers the
 * screen, and only on a free frame presses play, taps, dodges and shoots. A helper that returns
 * true has taken the frame, so nothing after it acts. What must outlast a frame lives in counters
 * and flags on the bot, which are reset when the screen or warning they belong to is gone. Handles
 * to the last reported scene let a new one be told from the old.
 */
#include "autoplay/AutoplayBot.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "content/scenes/HomeScreen.h"
#include "content/screens/AdPanel.h"
#include "gameui/RateUsPopup.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "services/GDPRController.h"
#include "tournament/BottleSpinner.h"
#include "tournament/MinigameManager.h"
#include "tournament/TournamentController.h"

namespace autoplay {

using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;

std::string RoundLine(int round, const std::string& shooter, int level) {
  return fmt::format("round {}: {} shoots (level {})", round, shooter, level);
}

std::string TournamentLine(bool won, int game, int rounds, int kills) {
  return fmt::format("tournament {}: game {}, {} rounds, {} kills", won ? "won" : "lost", game,
                     rounds, kills);
}

void AutoplayBot::OnFrame() {
  ReportPhase();
  // The order of this chain is the priority: once one answers true, the rest are not called that
  // frame, so their own frame counts stand still. Clearing tapQueued lets TapWhenReady queue a
  // fresh tap when the bottle can be seen again.
  if (tallyAtMenu) WatchDeaths();
  // An advertisement or a prompt covers the screen: a tap now would land on it.
  if (AnswerAdvertisement() || AnswerPrompts() || offers.Answer() || levelEnd.Answer() ||
      economy.Answer() || weapons.Answer()) {
    tapQueued = false;
    return;
  }
  if (PauseNowAndThen()) {
    tapQueued = false;
    return;
  }
  PressPlay();
  TapWhenReady();
  DodgeWhenWarned();
  Shoot();
  TallyTournaments();
}

void AutoplayBot::DodgeWhenWarned() {
  // The running behaviour heads for the finish by itself; the bot only jumps the shots
  // the indicator says will pass beside him.
  auto* main = bp::FindFirst<MainPlayer>();
  if (main && AnswerDodgeHint(*main)) return;
  const bp::GameObject* marker = main ? main->targetIndicator.Get() : nullptr;
  // Leaves warnedFrames as it is during a dodge, so an arrow still up afterwards does not count as
  // a new warning and draw a new chance.
  if (main && main->isDodging) return;
  if (!marker || !marker->ActiveInHierarchy() || !ArrowShown(*marker)) {
    warnedFrames = 0;
    return;
  }
  // Each warning is taken or missed as a whole: deciding every frame would always dodge.
  if (warnedFrames == 0 && skill.missedDodgeChance > 0.0f) {
    ignoringWarning = bp::Random::Value() < skill.missedDodgeChance;
  }
  if (StillReacting(warnedFrames) || ignoringWarning) return;
  // A marker is only found through the main player, so `main` cannot be null here.
  main->Dodge(MainPlayer::kJump);
}

// The arrows are the children from the third on; the first two do not count. The size check comes
// first so that begin() + 2 is not formed on a shorter list. ActiveSelf is enough, as the caller
// has already checked that the marker itself is active in the hierarchy.
bool AutoplayBot::ArrowShown(const bp::GameObject& marker) {
  const auto& parts = marker.GetTransform().Children();
  return parts.size() >= MainPlayer::kIndicatorParts &&
         std::any_of(parts.begin() + 2, parts.end(),
                     [](const bp::Transform* p) { return p->Object().ActiveSelf(); });
}

bool AutoplayBot::AnswerDodgeHint(MainPlayer& main) {
  // Only the dodge hint freezes a run; the bot reads it for a second of frames, as a player
  // would (frames, not the clock, so that seeded runs repeat).
  if (bp::Time::Scale() > 0.0f || !main.CanSteer()) {
    frozenFrames = 0;
    return false;
  }
  // The count is not reset by the jump: from the 60th frozen frame on, the dodge is asked for each
  // frame until time runs again or he cannot steer.
  if (++frozenFrames >= kDodgeHintReadingFrames) main.Dodge(MainPlayer::kJump);
  return true;
}

void AutoplayBot::PressPlay() {
  auto* home = bp::FindFirst<content::scenes::HomeScreen>();
  const auto* ui = UIManager::Instance();
  // The menu of the scene that shows it; a round scene ending its tournament also reads
  // Round 0 on its way back to the menu.
  const bool atMenu =
      ui && (ui->uiGroupController.ActiveGroup() == UIGroupController::Group::HomeScreen ||
             SettingsOverTheMenu());
  if (!home || !atMenu || home->Played() || TournamentController::Round != 0) {
    menuFrames = 0;
    return;
  }
  if (tallyPending) ReportTallyAtMenu();
  // Counts one unbroken stay at the menu, with the settings open over it included. On the run's
  // first menu there are no chores, so play is pressed at frame 30; later the chores hold it back
  // until frame 50.
  ++menuFrames;
  if (DoMenuChores(menuFrames)) return;
  if (menuFrames < kMenuFrames) return;
  home->Play();
  if (tallyAtMenu) BeginTally();
}

void AutoplayBot::TapWhenReady() {
  const auto* spinner = bp::FindFirst<BottleSpinner>();
  if (!spinner || !spinner->readyToSpin) {
    tapQueued = false;
    return;
  }
  // One tap for each time the bottle becomes ready: the flag stays set until the spinner is no
  // longer ready or something covers the screen.
  if (tapQueued) return;
  tapQueued = true;
  auto& script = bp::Input::Script();
  const bp::Vec2 centre{static_cast<float>(bp::Input::ScreenWidth()) * 0.5f,
                        static_cast<float>(bp::Input::ScreenHeight()) * 0.5f};
  script.Tap(script.NextFrame(), centre);
}

bool AutoplayBot::AnswerAdvertisement() {
  const auto* panel = bp::FindFirst<content::screens::AdPanel>();
  const auto& network = panel ? panel->network : nullptr;
  if (!network || !network->Showing()) return false;
  const bp::sdk::ShowingAd& ad = *network->Showing();
  const bool rewarded = ad.format == bp::sdk::AdFormat::Rewarded;
  // The time it was shown tells one advertisement from the next, so the coin is thrown once for
  // each and not every frame. An interstitial draws nothing from the random stream.
  if (decidedShownAt != ad.shownAt) {
    decidedShownAt = ad.shownAt;
    watchToTheEnd = !rewarded || bp::Random::Value() < 0.5f;
  }
  if (!watchToTheEnd || !rewarded || ad.rewardPaid) network->Close();
  return true;
}

bool AutoplayBot::AnswerPrompts() {
  if (auto* consent = GDPRController::Instance()) {
    if (auto* panel = consent->firstPanel.Get(); panel && panel->ActiveSelf()) {
      consent->AcceptAll();
      return true;
    }
  }
  auto* prompt = bp::FindFirst<RateUsPopup>();
  if (!prompt) return false;
  if (bp::Random::Value() < 0.5f) {
    prompt->OnClickYes();
  } else {
    prompt->OnClickNo();
  }
  return true;
}

void AutoplayBot::ReportPhase() {
  auto* minigames = MinigameManager::Instance();
  if (!minigames) return;
  // A new manager means a new round scene. The old scene's kills move into the tournament's total,
  // and the state goes back to BottleSpin so that the first phase after the spin counts as a
  // change.
  if (reportedScene.Get() != minigames) {
    reportedScene = minigames;
    reportedState = GameState::BottleSpin;
    tournamentKills += roundKills;
    roundKills = 0;
  }
  const GameState state = minigames->currentState;
  if (state == reportedState) return;
  // Stored before the BottleSpin return, so that the spin is remembered: Hitting, BottleSpin,
  // Hitting gives two lines and counts two rounds, even though the phase is the same.
  reportedState = state;
  if (state == GameState::BottleSpin) return;
  tournamentRounds += 1;
  std::string shooter;
  if (state == GameState::Hitting) {
    if (const auto* main = bp::FindFirst<MainPlayer>()) shooter = main->Identity().name;
  } else if (const auto* ai = TournamentController::CurrentShooterAI.Get()) {
    shooter = ai->Identity().name;
  }
  std::fprintf(
      output, "%s\n",
      RoundLine(TournamentController::Round, shooter, TournamentController::FormattedLevel())
          .c_str());
  std::fflush(output);
}

}  // namespace autoplay
