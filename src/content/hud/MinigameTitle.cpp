/*
 * Keeps the title label in step with the current minigame by checking it every frame.
 */
#include "content/hud/MinigameTitle.h"

#include <fmt/format.h>

#include "core/LevelKinds.h"
#include "platform/ui/Text.h"
#include "tournament/MinigameManager.h"

namespace content::hud {

void MinigameTitle::OnFrame() {
  auto* label = text.Get();
  auto* minigames = MainGame::Management::MinigameManager::Instance();
  if (!label || !minigames) return;
  std::string title = fmt::format("<b>{}</b>", LevelKindOf(minigames->currentMinigame).title);
  // Compared first, so the label is written only when the title has changed.
  if (label->GetText() != title) label->SetText(std::move(title));
}

}  // namespace content::hud
