/*
 * Plays the word by animating its font size: a quick growth, a hold, then a shrink to zero. Show
 * and Hide both kill the label's running animations first, and they share its scale, which Hide
 * sets to zero.
 */
#include "gameui/GameStartWarner.h"

#include "gameui/TextFit.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

using MainGame::Management::GameState;

void GameStartWarner::Show(GameState state) {
  auto* label = text.Get();
  if (!label) return;
  auto& tweens = bp::tween::Tweens();
  tweens.Kill(bp::tween::KeyOf(label->Owner()));
  // Undoes an earlier Hide, whose zero scale would keep the word invisible.
  label->Owner().GetTransform().SetLocalScale(bp::Vec3(1.0f));
  label->SetText(state == GameState::Running ? "<b>RUN!</b>" : "<b>SHOOT!</b>");
  // A word too wide for its box at full size grows to the size that fits instead.
  FitOnOneRow(*label, kFullSize);
  const float fullSize = label->FontSize();
  // Keeps the start in proportion to the fitted size: a word fitted at 135 starts at 100 * 135 /
  // 270 = 50.
  label->SetFontSize(kStartSize * fullSize / kFullSize);
  bp::Ref<bp::ui::Text> ref = label;
  bp::ui::FontSizeTo(tweens, ref, fullSize, kGrowSeconds)
      .SetEase(bp::tween::Ease::OutExpo)
      .OnComplete([ref] {
        bp::ui::FontSizeTo(bp::tween::Tweens(), ref, 0.0f, kShrinkSeconds)
            .SetEase(bp::tween::Ease::OutExpo)
            .SetDelay(kHoldSeconds);
      });
}

void GameStartWarner::Hide() {
  auto* label = text.Get();
  if (!label) return;
  bp::tween::Tweens().Kill(bp::tween::KeyOf(label->Owner()));
  label->Owner().GetTransform().SetLocalScale(bp::Vec3(0.0f));
}

void GameStartWarner::OnDestroy() {
  if (auto* label = text.Get()) bp::tween::Tweens().Kill(bp::tween::KeyOf(label->Owner()));
}
