/*
 * Requests from the round's logic arrive as method calls or broker events, and end in a fade, an
 * animator trigger or a text. ActivateGroup leads from one full-screen group to the next: it sets
 * the in-game canvas, starts the group's hint or animation, hands the fade to uiGroupController
 * and raises groupActivated last. The combo tween and the banner routine are kept as handles so
 * that a new request can stop the one still running.
 */
#include "gameui/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/EventBroker.h"
#include "core/LevelKinds.h"
#include "core/Provided.h"
#include "core/TutorialEvents.h"
#include "gameui/Countdown.h"
#include "gameui/GameStartWarner.h"
#include "gameui/HudParts.h"
#include "gameui/LeaderboardCanvas.h"
#include "gameui/LevelCompletedCanvas.h"
#include "gameui/MinigameInPlay.h"
#include "gameui/MoneyAnimation.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "progress/GameDataX.h"

using MainGame::Management::GameState;
using MainGame::Management::MinigameType;
using Stats = GameDataX::Statistics;
using Core::Events::EventBroker;

namespace {

bool ShowsShotTexts() {
  const auto* minigames = Core::Provided<MinigameInPlay>::Get();
  const auto minigame = minigames ? minigames->MinigameBeingPlayed() : MinigameType::Shooting;
  return IsRifleLevel(minigame);
}

// Font sizes: the text swells to punch, then settles at rest.
struct ComboStep {
  float punch;
  float rest;
};

// The counter grows with every runner down, and turns gold from the third.
constexpr ComboStep kComboSteps[] = {
    {100.0f, 100.0f}, {130.0f, 120.0f}, {160.0f, 150.0f}, {180.0f, 170.0f}};
const bp::ui::Color kComboYellow{1.0f, 0.92f, 0.016f, 1.0f};
const bp::ui::Color kComboGold{0.94f, 0.77f, 0.0f, 1.0f};

}  // namespace

void UIManager::OnCreate() {
  ComponentSingleton::OnCreate();
  subscriptions_.push_back(EventBroker::Subscribe<MainGame::Shots::AmmoChanged>(
      [this](const MainGame::Shots::AmmoChanged& ammo) {
        for (auto& display : ammoDisplays) {
          if (auto* live = display.Get()) live->Show(ammo);
        }
      }));
  subscriptions_.push_back(EventBroker::Subscribe<MainGame::Shots::SpecialShotHit>(
      [this](const MainGame::Shots::SpecialShotHit& hit) { ShowSpecialShot(hit.type); }));
  subscriptions_.push_back(EventBroker::Subscribe<MainGame::Tutorials::DodgeHintDue>(
      [this](const MainGame::Tutorials::DodgeHintDue&) { ShowDodgeTutorial(); }));
  subscriptions_.push_back(EventBroker::Subscribe<MainGame::Tutorials::DodgeHintDone>(
      [this](const MainGame::Tutorials::DodgeHintDone&) { HideDodgeTutorial(); }));
  // The money displays follow the balance themselves; what a payout would bring changes too.
  moneyListener_ = GameDataX::PlayerData::MoneyChanged.AddListener([this] { UpdateBonusMoney(); });
}

void UIManager::OnStart() {
  UpdateMoney();
}

void UIManager::OnDestroy() {
  // The subscriptions and the money listener capture this object, so they go before the base
  // class's teardown.
  subscriptions_.clear();
  GameDataX::PlayerData::MoneyChanged.RemoveListener(moneyListener_);
  comboTween_.Kill();
  ComponentSingleton::OnDestroy();
}

void UIManager::ActivateGroup(Group group) {
  // The bottle's preparation and the spin state both ask for its screen; a second ask would
  // restart its fade and hold taps back again.
  if (group == Group::Bottle && uiGroupController.ActiveGroup() == Group::Bottle) return;
  // Off for every group first; Running and Shooting turn it on again below, and that second fade
  // replaces the one just started.
  SetInGameFixedCanvasEnabled(false);
  if (group == Group::Running) {
    ShowRunningOnboarder();
    SetInGameFixedCanvasEnabled(true);
  } else if (group == Group::Shooting) {
    SetInGameFixedCanvasEnabled(true);
  } else if (group == Group::ContinuePanel || group == Group::SkipLevelPanel) {
    if (auto* animator = FirstAnimatorIn(group)) animator->SetTrigger("Play");
  }
  EnterOfferGroup(group);
  // Comes before the event, so that listeners find ActiveGroup already switched when the group has
  // an entry.
  uiGroupController.SetActiveGroup(group);
  groupActivated.Invoke(group);
}

void UIManager::SetInGameFixedCanvasEnabled(bool enabled) {
  if (auto* canvas = inGameFixedCanvas.Get()) {
    FadeCanvasGroup(*canvas, enabled, UIGroupController::kFadeSeconds);
  }
}

void UIManager::UpdateMoney() {
  for (MoneyDisplay* display : bp::FindAll<MoneyDisplay>(true)) display->Refresh();
  UpdateBonusMoney();
}

void UIManager::UpdateBonusMoney() {
  for (BonusMoneyDisplay* display : bp::FindAll<BonusMoneyDisplay>(true)) display->UpdateBonus();
}

// Pays in one of two ways: the coin animation gets the amount, or, without one, the balance is
// raised directly. A bonus of 50 gives 50, or 150 with x3; without levelMoneyBonus the amount is
// 0.
void UIManager::PlayMoneyAnimation(bool x3) {
  auto* coins = moneyAnimation.Get();
  const std::int64_t bonus = levelMoneyBonus ? levelMoneyBonus() : 0;
  // Multiplied in 64 bits and then capped: a bonus of 1,000,000,000 tripled is 3,000,000,000, past
  // the int maximum, so the amount becomes 2,147,483,647.
  const auto amount = static_cast<int>(
      std::min<std::int64_t>(bonus * (x3 ? 3 : 1), std::numeric_limits<int>::max()));
  if (coins) {
    coins->Play(amount, kMoneyAnimationWait);
  } else {
    // No counter to fly to: the money goes in all the same.
    GameDataX::PlayerData::AddMoney(amount);
  }
  UpdateBonusMoney();
}

void UIManager::SetCombo(int combo) {
  auto* text = comboText.Get();
  if (!text) return;
  // A resize still running for the previous runner would fight the new one over the font size.
  comboTween_.Kill();
  // Combo n takes step n - 1: for 2 the size goes to 130 in 0.1 s, then to 120 in another 0.1 s.
  // For 0 or above 4 no resize starts and only the number changes.
  if (combo >= 1 && combo <= static_cast<int>(std::size(kComboSteps))) {
    const ComboStep step = kComboSteps[combo - 1];
    auto& tweens = bp::tween::Tweens();
    bp::Ref<bp::ui::Text> ref = text;
    comboTween_ = tweens.CreateSequence().Append(bp::ui::FontSizeTo(tweens, ref, step.punch, 0.1f));
    if (combo > 1) comboTween_.Append(bp::ui::FontSizeTo(tweens, ref, step.rest, 0.1f));
    if (combo == 3) text->SetColor(kComboYellow);
    if (combo == 4) text->SetColor(kComboGold);
  }
  text->SetText(fmt::format("<size=+50>{}</size> COMBO", combo));
}

void UIManager::ShowSpecialShot(int /*type*/) {
  if (!ShowsShotTexts() || !specialShotText) return;
  specialShotText->SetText("<b>HEADSHOT!</b>");
  // A second headshot restarts the banner; otherwise the old routine would shrink it in the middle
  // of the new one.
  banner_.Stop();
  banner_ = StartRoutine(PlaySpecialShotBanner());
}

bp::Routine UIManager::PlaySpecialShotBanner() {
  bp::Ref<bp::GameObject> banner = &specialShotText->Owner();
  auto& tweens = bp::tween::Tweens();
  // Stopping the routine does not end a scale tween it has started, so that is killed here before
  // the scale returns to 0.
  tweens.Kill(bp::tween::KeyOf(*banner));
  banner->GetTransform().SetLocalScale(bp::Vec3(0.0f));
  // Real time: the banner comes with the slow-motion close-up.
  bp::tween::ScaleTo(tweens, banner, 1.0f, kBannerSeconds)
      .SetEase(bp::tween::Ease::InExpo)
      .SetUnscaledTime();
  // 0.2 s to grow plus 0.9 s at full size, so shrinking starts 1.1 s after the banner does.
  co_await bp::WaitRealSeconds(kBannerSeconds + kBannerHoldSeconds);
  bp::tween::ScaleTo(bp::tween::Tweens(), banner, 0.0f, kBannerSeconds)
      .SetEase(bp::tween::Ease::InExpo)
      .SetUnscaledTime();
}

void UIManager::ShowRoundEnd(RoundEndStatus status, std::string_view name) {
  if (!ShowsShotTexts()) return;
  // The round's result takes the place of its combo and its opening word.
  if (auto* combo = comboText.Get()) {
    comboTween_.Kill();
    combo->SetText("");
  }
  if (auto* live = warner.Get()) live->Hide();
  if (auto* text = roundEndText.Get()) text->Show(status, name);
  // Raised even when the scene has no roundEndText, so listeners still learn the result.
  roundEndShown.Invoke(status, std::string(name));
}

void UIManager::ActivateMinigamePoster(MinigameType type) {
  const auto poster = posters.find(type);
  if (poster == posters.end()) return;
  if (auto* live = poster->second.Get()) live->SetActive(true);
}

void UIManager::ShowWarning(GameState state) {
  if (auto* live = warner.Get()) live->Show(state);
}

void UIManager::StartCountdown() {
  if (auto* live = countdown.Get()) live->Play();
  countdownStarted.Invoke();
}

void UIManager::ShowLeaderboard(std::stack<std::string> players) {
  if (auto* board = leaderboard.Get()) board->Fill(std::move(players));
  if (auto* statistics = levelCompleted.Get()) statistics->BindData();
  // HideTheRound comes first because it asks for None; called after the leaderboard's activation
  // it would hide the board again.
  HideTheRound();
  ActivateGroup(Group::Leaderboard);
}

// Nothing of the round may show through the podium and the board.
void UIManager::HideTheRound() {
  ActivateGroup(Group::None);
  if (auto shooting = uiGroupController.uiGroups.find(Group::Shooting);
      shooting != uiGroupController.uiGroups.end() && shooting->second) {
    shooting->second->SetAlpha(0.0f);
  }
  for (auto* canvas : {inGameFixedCanvas.Get(), fixedCanvas.Get()}) {
    if (canvas) canvas->SetAlpha(0.0f);
  }
}

UiAnimator* UIManager::FirstAnimatorIn(Group group) const {
  // Gives null when the group has no entry, its canvas is gone or it holds no UiAnimator, so
  // callers must check.
  const auto entry = uiGroupController.uiGroups.find(group);
  auto* canvas = entry == uiGroupController.uiGroups.end() ? nullptr : entry->second.Get();
  return canvas ? canvas->Owner().GetComponentInChildren<UiAnimator>(true) : nullptr;
}

void UIManager::ShowShootingOnboarder() {
  if (Stats::TimesShootingTutorialPlayed() != 0) return;
  const auto entry = uiGroupController.uiGroups.find(Group::Shooting);
  auto* canvas = entry == uiGroupController.uiGroups.end() ? nullptr : entry->second.Get();
  auto* hint = canvas ? canvas->Owner().GetComponentInChildren<ShootingHint>(true) : nullptr;
  if (!hint) return;
  hint->Show();
  // Counted only once the hint was found and shown, so a scene without one leaves the tutorial
  // due.
  Stats::SetTimesShootingTutorialPlayed(1);
}

// The saved count goes 0, 1, 2 and stops: the first activation of Running plays the hint, the
// second only counts, and later ones change nothing.
void UIManager::ShowRunningOnboarder() {
  const int played = Stats::TimesRunningTutorialPlayed();
  if (played == 0) {
    Stats::SetTimesRunningTutorialPlayed(1);
    if (auto* animator = FirstAnimatorIn(Group::Running)) animator->SetTrigger("Play");
  } else if (played == 1) {
    Stats::SetTimesRunningTutorialPlayed(2);
  }
}

void UIManager::ShowDodgeTutorial() {
  if (auto* live = warner.Get()) live->Hide();
  // The dodge hint and the running hint share the first animator in the Running group, told apart
  // by trigger: "DodgeTutorial" here, "Play" in ShowRunningOnboarder.
  if (auto* animator = FirstAnimatorIn(Group::Running)) animator->SetTrigger("DodgeTutorial");
}

void UIManager::HideDodgeTutorial() {
  if (auto* animator = FirstAnimatorIn(Group::Running)) animator->Owner().SetActive(false);
}
