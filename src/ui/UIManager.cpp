/*
 * Turns requests from the round's logic into screen text and group changes. Timed texts run as
 * routines whose handles are kept, so a new request stops the one before it. The events tell
 * listeners what was requested, and text fields that are absent are skipped.
 */
#include "ui/UIManager.h"

#include <fmt/format.h>

#include "core/Provided.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "ui/MinigameInPlay.h"

using MainGame::Management::GameState;
using MainGame::Management::MinigameType;

const char* ToString(RoundEndStatus status) {
  switch (status) {
    case RoundEndStatus::YouSurvived:
      return "YouSurvived";
    case RoundEndStatus::DISQUALIFIED:
      return "DISQUALIFIED";
    case RoundEndStatus::NiceJob:
      return "NiceJob";
    case RoundEndStatus::AmmoRanOut:
      return "AmmoRanOut";
    case RoundEndStatus::EveryonePastFinishMissed:
      return "EveryonePastFinishMissed";
    case RoundEndStatus::AllClear:
      return "AllClear";
    case RoundEndStatus::OneShotRoundPassed:
      return "OneShotRoundPassed";
  }
  // Outside the switch, which has no default, so a compiler can still warn about a status left
  // without a case.
  return "Unknown";
}

namespace {

void SetText(const bp::Ref<bp::ui::Text>& text, std::string value) {
  if (auto* live = text.Get()) live->SetText(std::move(value));
}

std::string RoundEndLine(RoundEndStatus status, std::string_view name) {
  switch (status) {
    case RoundEndStatus::YouSurvived:
      return "You survived!";
    case RoundEndStatus::DISQUALIFIED:
      return fmt::format("{} DISQUALIFIED", name);
    case RoundEndStatus::NiceJob:
      return "Nice job!";
    case RoundEndStatus::AmmoRanOut:
      return "Out of ammo";
    case RoundEndStatus::EveryonePastFinishMissed:
      return "Everyone got past!";
    case RoundEndStatus::AllClear:
      return "All clear!";
    case RoundEndStatus::OneShotRoundPassed:
      return fmt::format("{} is out", name);
  }
  return {};
}

}  // namespace

void UIManager::ActivateGroup(UIGroupController::Group group) {
  // Runs before the switch, so code that calls uiGroupController directly would miss this step.
  EnterOfferGroup(group);
  uiGroupController.ActivateGroup(group);
}

void UIManager::ShowRoundEnd(RoundEndStatus status, std::string_view name) {
  const auto* minigames = Core::Provided<MinigameInPlay>::Get();
  // With no provider registered, the round counts as a shooting one and the text is shown. For
  // other minigames, neither the text nor the event goes out.
  const auto minigame = minigames ? minigames->MinigameBeingPlayed() : MinigameType::Shooting;
  if (minigame != MinigameType::Shooting && minigame != MinigameType::BossLevel) return;
  SetText(roundEndText, RoundEndLine(status, name));
  roundEndShown.Invoke(status, std::string(name));
}

void UIManager::ShowWarning(GameState state) {
  SetText(warningText, state == GameState::Running ? "RUN!" : "SHOOT!");
  // Without this, a warning shown 1 s after another would be wiped at 1.5 s by the first one's
  // timer instead of lasting until 2.5 s.
  warning_.Stop();
  warning_ = StartRoutine(ClearWarning());
}

bp::Routine UIManager::ClearWarning() {
  co_await bp::WaitRealSeconds(kWarningSeconds);
  SetText(warningText, "");
}

void UIManager::StartCountdown() {
  // Two counts running at once would overwrite each other's numbers in the same text.
  countdown_.Stop();
  countdown_ = StartRoutine(CountDown());
  countdownStarted.Invoke();
}

bp::Routine UIManager::CountDown() {
  for (int left = kCountdownSeconds; left > 0; --left) {
    SetText(countdownText, std::to_string(left));
    // Shows 3 at 0 s, 2 at 1 s and 1 at 2 s, then clears at 3 s.
    co_await bp::WaitRealSeconds(1.0);
  }
  SetText(countdownText, "");
}

// The stack is taken by value, so emptying it leaves the caller's copy intact. Ann on top of Bob
// gives "1. Ann" and then "2. Bob"; an empty stack shows the group with no lines.
void UIManager::ShowLeaderboard(std::stack<std::string> players) {
  std::string lines;
  for (int place = 1; !players.empty(); ++place, players.pop()) {
    lines += fmt::format("{}. {}\n", place, players.top());
  }
  SetText(leaderboardText, lines);
  ActivateGroup(UIGroupController::Group::Leaderboard);
}
