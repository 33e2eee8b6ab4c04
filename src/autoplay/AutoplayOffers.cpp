/*
 * Settles a round's rewarded offers over many calls. Each call of Answer tries the death panels,
 * then the no-ammo panel, then the pre-round buttons, and stops at the first that reports busy.
 * The three share one reading count, so an offer is left alone for a while before a coin is
 * thrown, counted and turned into a press. Decisions hold until a different TournamentController
 * is found.
 */
#include "autoplay/AutoplayOffers.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "content/screens/OfferScreens.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "tournament/BottleSpinCanvas.h"
#include "tournament/BottleSpinner.h"
#include "tournament/InfiniteBulletPopup.h"
#include "tournament/PreRoundRVButton.h"
#include "tournament/TournamentController.h"

namespace autoplay {

namespace {

using Group = UIGroupController::Group;

bool Coin() {
  return bp::Random::Value() < 0.5f;
}

// Null when the group has no screen or no child button carries the name; Press turns that null
// into false.
bp::GameObject* AcceptButtonOf(UIManager& ui, Group group) {
  const auto found = ui.uiGroupController.uiGroups.find(group);
  auto* screen = found == ui.uiGroupController.uiGroups.end() ? nullptr : found->second.Get();
  if (!screen) return nullptr;
  for (auto* button : screen->Owner().GetComponentsInChildren<bp::ui::Button>()) {
    if (button->Owner().Name() == content::screens::kAcceptButtonName) return &button->Owner();
  }
  return nullptr;
}

}  // namespace

bool Press(const bp::GameObject* object) {
  auto* button = object ? object->GetComponent<bp::ui::Button>() : nullptr;
  if (!button || !object->ActiveInHierarchy() || !button->IsInteractable()) return false;
  button->onClick.Invoke();
  return true;
}

bool ChoiceCoin() {
  return bp::Random::Choices().Value() < 0.5f;
}

bool AutoplayOffers::Answer() {
  const auto* controller = bp::FindFirst<TournamentController>();
  // A changed controller, or none, drops the old decisions; otherwise the next round would reuse
  // them without a coin.
  if (scene != controller) {
    scene = controller;
    deathOfferDecided = noAmmoDecided = false;
    preRoundAnswered = readingFrames = 0;
  }
  if (!controller) return false;
  const bool busy = AnswerDeathOffer() || AnswerNoAmmo() || AnswerPreRound();
  if (!busy) readingFrames = 0;
  return busy;
}

void AutoplayOffers::Count(bool take) {
  shown += 1;
  if (take) taken += 1;
}

bool AutoplayOffers::HasRead() {
  // The first 45 calls give false, the 46th and later ones true, until readingFrames goes back to
  // 0.
  return ++readingFrames > kReadingFrames;
}

bool AutoplayOffers::AnswerDeathOffer() {
  auto* ui = UIManager::Instance();
  const Group group = ui ? ui->uiGroupController.ActiveGroup() : Group::None;
  if (group != Group::ContinuePanel && group != Group::SkipLevelPanel) return false;
  if (!HasRead()) return true;
  // One coin per scene serves both panels and is counted once, but the press below is repeated on
  // each call while the panel stays, so a button that cannot be pressed yet gets its tap later.
  if (!deathOfferDecided) {
    deathOfferDecided = true;
    takeDeathOffer = Coin();
    Count(takeDeathOffer);
  }
  if (takeDeathOffer) {
    Press(AcceptButtonOf(*ui, group));
  } else {
    Press(group == Group::ContinuePanel ? ui->continuePanelDieButton.Get()
                                        : ui->skipLevelPanelDieButton.Get());
  }
  return true;
}

bool AutoplayOffers::AnswerNoAmmo() {
  auto* ui = UIManager::Instance();
  if (!ui || ui->uiGroupController.ActiveGroup() != Group::NoAmmo) return false;
  if (!HasRead()) return true;
  if (!noAmmoDecided) {
    noAmmoDecided = true;
    // Declining is letting the countdown run out.
    const bool take = Coin();
    Count(take);
    if (take) Press(AcceptButtonOf(*ui, Group::NoAmmo));
  }
  return true;
}

bool AutoplayOffers::AnswerPreRound() {
  const auto* spinner = bp::FindFirst<BottleSpinner>();
  auto* canvas = bp::FindFirst<BottleSpinCanvas>();
  if (!spinner || !spinner->readyToSpin || !canvas) return false;
  if (BottleSpinCanvas::IsOfferOpen()) return true;
  const std::array buttons{canvas->weaponButton.Get(), canvas->bulletButton.Get(),
                           canvas->shieldButton.Get()};
  const auto offered = [](const PreRoundRVButton* button) {
    return button && !button->IsSelected() && button->Owner().ActiveInHierarchy();
  };
  // At preRoundAnswered 3 this range is empty, so none_of is true and the bot is released.
  const auto unanswered = std::ranges::subrange(buttons.begin() + preRoundAnswered, buttons.end());
  if (std::ranges::none_of(unanswered, offered)) return false;
  if (!HasRead()) return true;
  while (preRoundAnswered < static_cast<int>(buttons.size())) {
    // The index moves on before the button is judged, so none is asked twice. Taking the first
    // ends the call with preRoundAnswered at 1, and a later call goes on from the second; a
    // declined one lets the loop continue at once.
    const PreRoundRVButton* button = buttons[static_cast<std::size_t>(preRoundAnswered++)];
    if (!offered(button)) continue;
    const bool take = Coin();
    Count(take);
    if (take && Press(&button->Owner())) return true;
  }
  return false;
}

}  // namespace autoplay
