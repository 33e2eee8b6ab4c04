/*
 * Keeps the header in step with the current minigame by looking it up each frame, which also
 * catches a change in the middle of a round.
 */
#include "content/hud/MinigameTitle.h"

#include <fmt/format.h>

#include "platform/ui/Text.h"
#include "tournament/MinigameManager.h"

namespace content::hud {

using MainGame::Management::MinigameType;

std::string_view MinigameTitleOf(MinigameType minigame) {
  // There is no default case, so compilers that check enum switches can point out a new kind.
  switch (minigame) {
    case MinigameType::FootballKicking:
      return "Football";
    case MinigameType::Golf:
      return "Golf";
    case MinigameType::PilatesKicking:
      return "Pilates";
    case MinigameType::EggThrowing:
      return "Egg throw";
    case MinigameType::Shooting:
    case MinigameType::BossLevel:
      break;
  }
  return "Shooting";
}

void MinigameTitle::OnFrame() {
  auto* label = text.Get();
  auto* minigames = MainGame::Management::MinigameManager::Instance();
  if (!label || !minigames) return;
  std::string title = fmt::format("<b>{}</b>", MinigameTitleOf(minigames->currentMinigame));
  // The text is set only when it differs, which spares the label needless updates.
  if (label->GetText() != title) label->SetText(std::move(title));
}

}  // namespace content::hud
