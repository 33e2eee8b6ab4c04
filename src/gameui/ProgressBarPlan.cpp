/*
 * Builds the slots of one page of levels from the number of games won. For each slot the level is
 * fixed first, then its kind from the table, then the icon, and last the height and fade that
 * depend on them.
 */
#include "gameui/ProgressBarPlan.h"

#include <algorithm>

namespace {

ProgressIcon IconOf(MinigameType kind) {
  switch (kind) {
    case MinigameType::BossLevel:
      return ProgressIcon::Boss;
    case MinigameType::FootballKicking:
      return ProgressIcon::Football;
    case MinigameType::Golf:
      return ProgressIcon::Golf;
    case MinigameType::PilatesKicking:
      return ProgressIcon::Pilates;
    case MinigameType::EggThrowing:
      return ProgressIcon::Kept;
    case MinigameType::Shooting:
      break;
  }
  return ProgressIcon::None;
}

}  // namespace

std::vector<ProgressSlot> PlanProgressBar(int slots, int gamesWon,
                                          std::span<const MinigameType> table, int shootingMode) {
  std::vector<ProgressSlot> plan;
  if (slots <= 0) return plan;
  const int won = std::max(gamesWon, 0);
  // With 5 slots and 7 wins the page is 1, so the bar shows levels 5 to 9: level 7 is current, 5
  // and 6 are faded, and 5 to 7 have markers.
  const int page = won / slots;
  for (int i = 0; i < slots; ++i) {
    ProgressSlot slot;
    slot.level = slots * page + i;
    // The table repeats when the levels run past its end: level 7 in a table of 5 takes entry 2.
    if (!table.empty()) slot.kind = table[static_cast<std::size_t>(slot.level) % table.size()];
    slot.current = slot.level == won;
    slot.markerShown = slot.level <= won;
    slot.icon = IconOf(slot.kind);
    // Only a shooting slot is changed, so a minigame keeps its own icon. This must precede the
    // height, which depends on the final icon.
    if (slot.kind == MinigameType::Shooting && slot.level == kMultiShotLevel &&
        shootingMode == kHybridShooting) {
      slot.icon = ProgressIcon::MultiShoot;
    }
    slot.height = slot.icon == ProgressIcon::None ? kSlotHeight : kSlotHeightWithIcon;
    slot.iconAlpha = slot.level < won ? kPlayedIconAlpha : 1.0f;
    plan.push_back(slot);
  }
  return plan;
}
