#include "gameui/GroupWatcher.h"

#include <algorithm>

#include "gameui/UIManager.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiTweens.h"

void GroupWatcher::OnFrame() {
  const auto* ui = UIManager::Instance();
  const UIGroup active = ui ? ui->uiGroupController.ActiveGroup() : UIGroup::None;
  const bool shown = std::ranges::find(groups, active) != groups.end();
  // Acts on changes alone, so the fade and the event run once per switch; a group already up on
  // the first frame counts as a change.
  if (shown == shown_) return;
  shown_ = shown;
  if (fade) {
    bp::ui::FadeTo(bp::tween::Tweens(), fade, shown ? 1.0f : 0.0f, UIGroupController::kFadeSeconds)
        .SetUnscaledTime();
  }
  if (shown) entered.Invoke();
}
