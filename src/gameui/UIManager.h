#pragma once
// The one entry through which the round's logic changes the screen: the UI groups, the
// head-up display (ammunition, combo, headshot banner, money), the round-end text, the
// round-start countdown, the run or shoot warning, the minigame posters, the level-end
// popups and the one-time tutorials. It listens to the shots and the money itself.

#include <functional>
#include <map>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

#include "core/ComponentSingleton.h"
#include "core/GameState.h"
#include "gameui/PopupController.h"
#include "gameui/RoundEndText.h"
#include "gameui/UIGroupController.h"
#include "platform/engine/Event.h"
#include "platform/rx/Subscription.h"
#include "platform/tween/TweenHandle.h"

namespace bp {
class GameObject;
}  // namespace bp
namespace bp::ui {
class Text;
}
class AmmoDisplay;
class LeaderboardCanvas;
class LevelCompletedCanvas;
class Countdown;
class GameStartWarner;
class MoneyAnimation;
class UiAnimator;

class UIManager final : public Core::Utils::tamsel::ComponentSingleton<UIManager> {
 public:
  using Group = UIGroupController::Group;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void ActivateGroup(Group group);
  void SetInGameFixedCanvasEnabled(bool enabled);

  // Every money display in the loaded scenes shows the saved balance (each also follows
  // every money write by itself), then UpdateBonusMoney.
  void UpdateMoney();
  // Every bonus display in the loaded scenes (the triple-money offer) shows the level's bonus.
  void UpdateBonusMoney();
  // Pays the level's money bonus (three times it with `x3`) with the coin animation.
  void PlayMoneyAnimation(bool x3);
  // `combo` is the number of runners shot this round.
  void SetCombo(int combo);
  // Shown on shooting and boss levels only; every kind of special shot reads "HEADSHOT!".
  void ShowSpecialShot(int type);
  // Shown on shooting and boss levels only.
  void ShowRoundEnd(RoundEndStatus status, std::string_view name);
  void ActivateMinigamePoster(MainGame::Management::MinigameType type);
  void ShowWarning(MainGame::Management::GameState state);
  void StartCountdown();
  // Fills the leaderboard with the players (top of the stack first) and the lifetime
  // statistics, and shows it alone.
  void ShowLeaderboard(std::stack<std::string> players);
  // Fades out the round's screen, its texts and the money: the tournament's end stands alone.
  void HideTheRound();
  void ShowNextPopup() { popupController.ShowNext(); }

  // The one-time tutorials; their counters are saved statistics.
  void ShowShootingOnboarder();
  void ShowRunningOnboarder();
  void ShowDodgeTutorial();
  void HideDodgeTutorial();
  void ShowFootballOnboarder() {}
  // The offer panels' give-up buttons, shown `secs` real seconds from now (UIManagerOffers).
  void ActivateContinuePanelDieButtonAfterSeconds(float secs);
  void ActivateSkipLevelDieButtonAfterSeconds(float secs);

  UIGroupController uiGroupController;
  PopupController popupController{uiGroupController};

  // Set with the scene; each may be absent.
  bp::Ref<RoundEndText> roundEndText;
  bp::Ref<Countdown> countdown;
  bp::Ref<GameStartWarner> warner;
  bp::Ref<LeaderboardCanvas> leaderboard;
  bp::Ref<LevelCompletedCanvas> levelCompleted;
  bp::Ref<bp::ui::CanvasGroup> inGameFixedCanvas;
  bp::Ref<bp::ui::CanvasGroup> fixedCanvas;
  bp::Ref<bp::ui::Text> specialShotText;
  bp::Ref<bp::ui::Text> comboText;
  // The rows of the shooting and the ball screens.
  std::vector<bp::Ref<AmmoDisplay>> ammoDisplays;
  // The menu poster of each level kind that has one.
  std::map<MainGame::Management::MinigameType, bp::Ref<bp::GameObject>> posters;
  bp::Ref<bp::GameObject> continuePanelDieButton;
  // The coins that pay the level-end money, and the level's money bonus they pay (the
  // tournament's reward and shot bonus, which live above the UI).
  bp::Ref<MoneyAnimation> moneyAnimation;
  std::function<int()> levelMoneyBonus;
  bp::Ref<bp::GameObject> skipLevelPanelDieButton;

  // Raised with what the screen was asked to show; the autoplay bot and tests watch it.
  bp::Event<RoundEndStatus, std::string> roundEndShown;
  bp::Event<> countdownStarted;
  // Raised with every group asked for, after the switch; the screens' panels animate on it.
  bp::Event<Group> groupActivated;

  static constexpr float kBannerSeconds = 0.2f;
  static constexpr float kBannerHoldSeconds = 0.9f;
  // Real seconds before a level-end payout's first coin.
  static constexpr float kMoneyAnimationWait = 0.25f;

 private:
  UiAnimator* FirstAnimatorIn(Group group) const;
  bp::Routine PlaySpecialShotBanner();
  void EnterOfferGroup(Group group);
  bp::Routine ShowAfterRealSeconds(bp::Ref<bp::GameObject> shown, float secs);

  bp::tween::SequenceHandle comboTween_;
  bp::RoutineHandle banner_;
  std::vector<bp::rx::Subscription> subscriptions_;
  bp::ListenerId moneyListener_ = 0;
};
