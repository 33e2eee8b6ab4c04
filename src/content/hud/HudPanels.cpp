/*
 * Fills two small HUD panels: the round and map panel writes its labels once at start, while the
 * poster refreshes its prize each time it is enabled. Managers, labels and animators are looked up
 * at the moment of use and may be missing, in which case that step is skipped or a fallback is
 * shown.
 */
#include "content/hud/HudPanels.h"

#include <fmt/format.h>

#include "core/DependencyHolder.h"
#include "gameui/HudParts.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "progress/GameDataX.h"
#include "tournament/MapManager.h"
#include "tournament/ProgressManager.h"
#include "tournament/TournamentController.h"

namespace content::hud {

void GameInfoPanel::OnStart() {
  if (auto* round = roundText.Get()) {
    round->SetText(fmt::format("ROUND {}", TournamentController::Round));
  }
  const auto* maps = MapManager::Instance();
  const content::Map* map = maps ? maps->CurrentMap() : nullptr;
  if (auto* label = mapNameLabel.Get()) label->SetText(map ? fmt::format("'{}'", map->name) : "");
}

void GameInfoPanel::Animate() {
  if (auto* animator = Owner().GetComponentInChildren<UiAnimator>()) animator->SetTrigger("Play");
}

void MinigamePoster::OnEnable() {
  if (auto* animator = Owner().GetComponentInChildren<UiAnimator>()) {
    animator->SetTrigger("Animate");
  }
  UpdatePrizeAndButtons();
}

void MinigamePoster::UpdatePrizeAndButtons() {
  const auto* progress = ProgressManager::Instance();
  // Without a ProgressManager the prize falls back to kMoneyPastTable, so the label still gets an
  // amount.
  const int money = progress ? progress->GetReward(GameDataX::Statistics::GamesWon()).moneyAmount
                             : ProgressManager::kMoneyPastTable;
  if (auto* prize = prizeText.Get()) prize->SetText(fmt::format("+{}", money));
}

void MinigamePoster::ClickedStartMinigame() {
  if (auto* canvas = group.Get()) {
    // The fade outlasts this call and the poster may be gone by its end, so the callback holds a
    // Ref and checks it. The play button below is invoked at once, without waiting for the fade.
    bp::Ref<bp::GameObject> poster = &Owner();
    bp::ui::FadeTo(bp::tween::Tweens(), canvas, 0.0f, 0.25f).OnComplete([poster] {
      if (auto* live = poster.Get()) live->SetActive(false);
    });
  }
  // The menu's play button starts the level's first round.
  if (auto* play = playButton.Get()) play->onClick.Invoke();
}

}  // namespace content::hud
