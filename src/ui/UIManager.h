#pragma once
// The one entry through which the round's logic changes the screen: UI groups, the
// round-end text, the round-start countdown, the run or shoot warning and the
// leaderboard. The HUD widgets themselves (ammunition, combo, money, tutorials, popups)
// come with the HUD; what exists here is what the round cycle needs.

#include <stack>
#include <string>
#include <string_view>

#include "core/ComponentSingleton.h"
#include "core/GameState.h"
#include "platform/engine/Event.h"
#include "ui/UIGroupController.h"

namespace bp {
class GameObject;
}  // namespace bp
namespace bp::ui {
class Text;
}

// The statuses of the round-end text.
enum class RoundEndStatus {
  YouSurvived,
  DISQUALIFIED,
  NiceJob,
  AmmoRanOut,
  EveryonePastFinishMissed,
  AllClear,
  OneShotRoundPassed,
};

const char* ToString(RoundEndStatus status);

class UIManager final : public Core::Utils::tamsel::ComponentSingleton<UIManager> {
 public:
  void ActivateGroup(UIGroupController::Group group);
  // Shown on shooting and boss levels only.
  void ShowRoundEnd(RoundEndStatus status, std::string_view name);
  void ShowWarning(MainGame::Management::GameState state);
  void StartCountdown();
  // Fills the leaderboard with the players (top of the stack first) and shows it.
  void ShowLeaderboard(std::stack<std::string> players);
  // The offer panels' give-up buttons, shown `secs` real seconds from now (UIManagerOffers).
  void ActivateContinuePanelDieButtonAfterSeconds(float secs);
  void ActivateSkipLevelDieButtonAfterSeconds(float secs);

  UIGroupController uiGroupController;

  // Set with the scene; each may be absent.
  bp::Ref<bp::ui::Text> roundEndText;
  bp::Ref<bp::ui::Text> warningText;
  bp::Ref<bp::ui::Text> countdownText;
  bp::Ref<bp::ui::Text> leaderboardText;
  bp::Ref<bp::GameObject> continuePanelDieButton;
  bp::Ref<bp::GameObject> skipLevelPanelDieButton;

  // Raised with what the screen was asked to show; the autoplay bot and tests watch it.
  bp::Event<RoundEndStatus, std::string> roundEndShown;
  bp::Event<> countdownStarted;

  // Seconds the round-start countdown counts down from.
  static constexpr int kCountdownSeconds = 3;
  // How long the run or shoot warning stays, in real seconds.
  static constexpr double kWarningSeconds = 1.5;

 private:
  bp::Routine CountDown();
  bp::Routine ClearWarning();
  void EnterOfferGroup(UIGroupController::Group group);
  bp::Routine ShowAfterRealSeconds(bp::Ref<bp::GameObject> shown, float secs);

  bp::RoutineHandle countdown_;
  bp::RoutineHandle warning_;
};
