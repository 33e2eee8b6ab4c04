/*
 * Fills the main menu from the stored progress and settings and answers its buttons. Starting and
 * enabling both refresh the switches and the new-item markers; the progress bar is set up by a
 * routine that first waits for the shooting mode to be stored. Entries without a callback show a
 * short notice instead. The switch buttons change the setting first, then animate colour and label
 * to match.
 */
#include "content/scenes/MainMenuCanvas.h"

#include <fmt/format.h>

#include "core/Palette.h"
#include "gameui/ProgressBarPlan.h"
#include "gameui/SettingsController.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "progress/GameDataX.h"
#include "tournament/MinigameManager.h"
#include "tournament/TournamentController.h"

namespace content::scenes {

namespace {

namespace Keys = SettingsKeys;
using Group = UIGroupController::Group;

bp::ui::Color ColorOf(bp::Color color) {
  return color.ToVec4();
}

bp::ui::Color SwitchColor(bool on) {
  const Core::Palette& palette = Core::Palette::Current();
  return ColorOf(on ? palette.switchOn : palette.switchOff);
}

// The first child answers to value 1, so an icon of value 2 switches on the second child only, and
// None, at 0, hides them all. The alpha goes to every image under the shown icon, and their
// colours stay.
void ShowIcon(bp::Transform& icons, ProgressIcon icon, float alpha) {
  // The icons sit in the order of ProgressIcon, after None.
  int index = 1;
  for (bp::Transform* child : icons.Children()) {
    const bool shown = static_cast<int>(icon) == index++;
    child->Object().SetActive(shown);
    if (!shown) continue;
    for (auto* image : child->Object().GetComponentsInChildren<bp::ui::Image>(true)) {
      bp::ui::Color color = image->GetColor();
      color.a = alpha;
      image->SetColor(color);
    }
  }
}

}  // namespace

void MainMenuCanvas::OnStart() {
  if (auto* text = versionText.Get()) text->SetText(fmt::format("v{}", BOTTLE_PARTY_VERSION));
  // Stored settings are applied before the switches are drawn from them.
  SettingsController::ApplyStored();
  SetupSettingsScreen();
  RefreshUnlockNotifications();
  // A round's scene has the menu too, unseen: the bar and its notice are the menu's.
  if (TournamentController::Round == 0) StartRoutine(ShowAndSetProgressBar());
}

// Settings and unlocks can change while the menu is switched off, so both are read again.
void MainMenuCanvas::OnEnable() {
  SetupSettingsScreen();
  RefreshUnlockNotifications();
}

void MainMenuCanvas::OnDestroy() {
  // A colour tween may still be running on a switch's image when the menu goes, so both are ended
  // here.
  soundColor.Kill();
  hapticColor.Kill();
}

bp::Routine MainMenuCanvas::ShowAndSetProgressBar() {
  if (auto* bar = progressBar.Get()) bar->SetActive(false);
  // Waits frame by frame, with the bar hidden, until a shooting mode is stored or
  // kWaitForShootingMode has run out. After a timeout the bar is set up with whatever Get returns
  // for the missing key.
  for (float timer = kWaitForShootingMode; !GameDataX::Has(Keys::ShootingMode) && timer > 0.0f;
       timer -= bp::Time::Delta()) {
    bp::Log::Info("{} ShowAndSetProgressBar TIMER", timer);
    co_await bp::NextFrame();
  }
  co_await bp::NextFrame();
  if (auto* bar = progressBar.Get()) bar->SetActive(true);
  SetupProgressBar();
  // The count of wins must match exactly, so the notice is not shown at a later count. Until its
  // button stores the unlock, it comes back whenever the menu starts with the same count.
  const bool notice = GameDataX::Get(Keys::ShootingMode) == kHybridShooting &&
                      GameDataX::Statistics::GamesWon() == MultishootOnGamesWon &&
                      !GameDataX::Get(Keys::MultiShootUnlocked);
  if (auto* panel = multishootUnlockPanel.Get(); panel && notice) {
    panel->SetActive(true);
    multishootShown = true;
  }
}

void MainMenuCanvas::SetupProgressBar() {
  const auto* minigames = MainGame::Management::MinigameManager::Instance();
  // Stays empty without a manager, and the plan is then made from an empty table.
  std::span<const MinigameType> table;
  if (minigames) table = minigames->minigamesOfLevels;
  // The number of slots goes into the plan, and entry i of the plan dresses slot i.
  const auto plan =
      PlanProgressBar(static_cast<int>(progressBarItems.size()), GameDataX::Statistics::GamesWon(),
                      table, GameDataX::Get(Keys::ShootingMode));
  const bp::ui::Color current = ColorOf(Core::Palette::Current().currentLevel);
  for (std::size_t i = 0; i < plan.size(); ++i) {
    auto* slot = progressBarItems[i].Get();
    if (!slot) continue;
    const auto& children = slot->Owner().GetTransform().Children();
    // A slot needs its marker as first child and the parent of its icons as second; one with fewer
    // children is left as it is. Reordering them in the scene would break this.
    if (children.size() < 2) continue;
    bp::GameObject& marker = children[0]->Object();
    marker.SetActive(plan[i].markerShown);
    if (auto* image = marker.GetComponent<bp::ui::Image>()) {
      image->SetColor(plan[i].current ? current : bp::ui::kWhite);
    }
    ShowIcon(*children[1], plan[i].icon, plan[i].iconAlpha);
    slot->SetSizeDelta({kSlotWidth, plan[i].height});
  }
}

void MainMenuCanvas::HideSideButtons() {
  for (const auto& button : sideButtons) {
    if (auto* live = button.Get()) live->SetActive(false);
  }
}

void MainMenuCanvas::OnClickMultishootUnlockOkay() {
  // The stored flag is what ShowAndSetProgressBar checks, so the notice stays away from now on.
  GameDataX::Set(Keys::MultiShootUnlocked, true);
  if (auto* panel = multishootUnlockPanel.Get()) panel->SetActive(false);
}

// Without a callback only opening shows the notice; closing has nothing to undo.
void MainMenuCanvas::ShowPartyHouse(bool value) {
  if (showPartyHouse) {
    showPartyHouse(value);
  } else if (value) {
    ShowEntryNotice();
  }
}

void MainMenuCanvas::OnClickWeaponShop() {
  if (openWeaponShop) {
    openWeaponShop();
  } else {
    ShowEntryNotice();
  }
}

void MainMenuCanvas::OnClickOutfits() {
  if (openOutfits) {
    openOutfits();
  } else {
    ShowEntryNotice();
  }
}

void MainMenuCanvas::ShowEntryNotice() {
  auto* notice = entryNotice.Get();
  if (!notice) return;
  notice->Owner().SetActive(true);
  // The earlier countdown is stopped first. Otherwise a second press shortly before its end would
  // have the notice hidden almost at once.
  noticeTimer.Stop();
  noticeTimer = StartRoutine(HideEntryNotice());
}

bp::Routine MainMenuCanvas::HideEntryNotice() {
  // Real seconds, so the notice also goes away while game time is slowed or stopped.
  co_await bp::WaitRealSeconds(kEntryNoticeSeconds);
  if (auto* notice = entryNotice.Get()) notice->Owner().SetActive(false);
}

void MainMenuCanvas::RefreshUnlockNotifications() {
  const bp::ui::Color marker = ColorOf(Core::Palette::Current().newItem);
  // Sets the marker's colour on each refresh, shown or not, so it follows the current palette.
  const auto show = [&marker](bp::GameObject* identifier, bool waiting) {
    if (!identifier) return;
    identifier->SetActive(waiting);
    if (auto* image = identifier->GetComponent<bp::ui::Image>()) image->SetColor(marker);
  };
  show(newWeaponIdentifier.Get(), GameDataX::WeaponProgress::NewUnlockWaiting());
  show(newOutfitIdentifier.Get(), GameDataX::OutfitProgress::NewUnlockWaiting());
}

// Sets the colours at once, without a tween: the switches are being brought up to date here, not
// pressed.
void MainMenuCanvas::SetupSettingsScreen() {
  if (auto* sound = soundBG.Get()) sound->SetColor(SwitchColor(SettingsController::SoundsOn()));
  if (auto* haptic = hapticBG.Get()) haptic->SetColor(SwitchColor(SettingsController::HapticOn()));
  ShowSwitchLabels();
}

void MainMenuCanvas::ShowSwitchLabels() {
  // The word says the state too, so the switch never rests on its colour alone.
  if (auto* label = soundLabel.Get()) {
    label->SetText(SettingsController::SoundsOn() ? "<b>SOUND\nON</b>" : "<b>SOUND\nOFF</b>");
  }
  if (auto* label = hapticLabel.Get()) {
    label->SetText(SettingsController::HapticOn() ? "<b>VIBRATE\nON</b>" : "<b>VIBRATE\nOFF</b>");
  }
}

void MainMenuCanvas::AnimateSwitch(bp::ui::Image* background, bp::tween::TweenHandle& running,
                                   bool on) {
  // Brings a running change to its end, so a quick second press starts from a settled colour and
  // two tweens never work on one image.
  running.Complete();
  if (!background) return;
  // The player's motion setting scales the time: a scale of 0.5 halves it, and 0 leaves no time
  // for the change.
  const float seconds = kSwitchSeconds * SettingsController::MotionScale();
  running = bp::ui::ColorTo(bp::tween::Tweens(), background, SwitchColor(on), seconds)
                .SetEase(bp::tween::Ease::OutSine)
                .SetUnscaledTime();
  ShowSwitchLabels();
}

void MainMenuCanvas::OnClickVolumeButton() {
  // SwitchSounds runs before AnimateSwitch is entered, so the labels set there already read the
  // new state.
  AnimateSwitch(soundBG.Get(), soundColor, SettingsController::SwitchSounds());
}

void MainMenuCanvas::OnClickHapticButton() {
  AnimateSwitch(hapticBG.Get(), hapticColor, SettingsController::SwitchHaptic());
}

}  // namespace content::scenes
