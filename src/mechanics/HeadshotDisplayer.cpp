/*
 * Writes the headshot count and money into whichever labels are set, and hides the whole object
 * when the level is not a rifle one.
 */
#include "mechanics/HeadshotDisplayer.h"
#include "core/LevelKinds.h"

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

using MainGame::Management::MinigameType;

void HeadshotDisplayer::UpdateValues(float amount, float money, MinigameType level) {
  if (!IsRifleLevel(level)) {
    Owner().SetActive(false);
  }
  if (auto* label = amountTXT.Get()) label->SetText(fmt::format("{}x", amount));
  if (auto* label = moneyTXT.Get()) label->SetText(fmt::format("{}", money));
}
