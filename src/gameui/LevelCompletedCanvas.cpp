/*
 * Writes the player's death, kill and win totals as whole numbers, and keeps one instance of the
 * canvas.
 */
#include "gameui/LevelCompletedCanvas.h"

#include <fmt/format.h>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/PlayerStats.h"

namespace {

using Core::Statistics::PlayerStat;

void ShowWhole(const bp::Ref<bp::ui::Text>& text, PlayerStat stat) {
  if (auto* live = text.Get()) {
    live->SetText(fmt::format("{:.0f}", Core::Statistics::Statistics::PlayerStats::Get(stat)));
  }
}

}  // namespace

void LevelCompletedCanvas::OnCreate() {
  // The first instance stays: a later one destroys its whole object, not just this component, and
  // leaves the reference alone.
  if (instance_ && instance_.Get() != this) {
    bp::Destroy(Owner());
    return;
  }
  instance_ = this;
}

void LevelCompletedCanvas::BindData() {
  ShowWhole(deathText, PlayerStat::Death);
  ShowWhole(killText, PlayerStat::Kill);
  ShowWhole(trophyText, PlayerStat::Win);
}
