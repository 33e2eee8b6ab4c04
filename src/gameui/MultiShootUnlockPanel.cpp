/*
 * Runs the level-end progress panel as one routine at a time, held in routine_. Show resets the
 * pictures and buttons and starts Fill, which moves the bar from the share before the latest win
 * to the present one. Fill then goes on to Unlock on exactly the third win and to Close otherwise.
 * Unlock ends by showing the done button, whose click starts Close.
 */
#include "gameui/MultiShootUnlockPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

namespace {

float ShareOfUnlock(int gamesWon) {
  // The clamp covers a count of 0 wins, for which Fill also asks the share of -1, and counts above
  // 3.
  return std::clamp(static_cast<float>(gamesWon) / MultiShootUnlockPanel::kWinsToUnlock, 0.0f,
                    1.0f);
}

int WholePercent(float share) {
  return static_cast<int>(std::floor(share * 100.0f));
}

}  // namespace

std::string MultiShootUnlockPanel::PercentText(int percent) {
  return fmt::format("%{}", percent);
}

int MultiShootUnlockPanel::FinalPercent(int gamesWon) {
  // One win gives 33 + 1 = 34, two give 66 + 1 = 67, and three give 101, cut to 100.
  return std::min(WholePercent(ShareOfUnlock(gamesWon)) + 1, 100);
}

void MultiShootUnlockPanel::Show() {
  if (auto* face = modeImage.Get()) face->SetActive(true);
  if (auto* face = unlockedSprite.Get()) face->SetActive(false);
  if (auto* done = doneButton.Get()) done->SetActive(false);
  closing_ = false;
  // A routine left from an earlier Show would otherwise go on writing to the same bar and panel.
  routine_.Stop();
  routine_ = StartRoutine(Fill());
}

void MultiShootUnlockPanel::ShowProgress(float share) {
  if (auto* bar = progressFiller.Get()) bar->SetFillAmount(share);
  if (auto* text = progressText.Get()) text->SetText(PercentText(WholePercent(share)));
}

bp::Routine MultiShootUnlockPanel::Fill() {
  if (auto* fade = panel.Get()) fade->SetAlpha(1.0f);
  if (auto* skip = skipButton.Get()) skip->SetActive(false);
  co_await bp::NextFrame();
  const int gamesWon = GameDataX::Statistics::GamesWon();
  const float from = ShareOfUnlock(gamesWon - 1);
  const float to = ShareOfUnlock(gamesWon);
  ShowProgress(from);
  for (int step = 1; step <= kFillSteps; ++step) {
    // From the ends, so that the bar stops exactly at the wins' share.
    ShowProgress(from + (to - from) * static_cast<float>(step) / kFillSteps);
    co_await bp::WaitRealSeconds(kFillStepSeconds);
  }
  // The last step left the plain whole percent, such as 66 after two wins; this puts 67 in its
  // place.
  if (auto* text = progressText.Get()) text->SetText(PercentText(FinalPercent(gamesWon)));
  co_await bp::WaitRealSeconds(kHoldSeconds);
  if (gamesWon == kWinsToUnlock) {
    co_await Unlock();
  } else {
    co_await Close();
  }
}

bp::Routine MultiShootUnlockPanel::Unlock() {
  auto& tweens = bp::tween::Tweens();
  bp::Ref<bp::GameObject> picture = bottomImage;
  if (picture) {
    bp::tween::ScaleTo(tweens, picture, 0.0f, kSwapSeconds).SetUnscaledTime();
  }
  co_await bp::WaitRealSeconds(kSwapSeconds);
  // The pictures are swapped once bottomImage has shrunk to nothing, so the change itself is not
  // seen.
  if (auto* face = modeImage.Get()) face->SetActive(false);
  if (auto* face = unlockedSprite.Get()) face->SetActive(true);
  if (picture) {
    bp::tween::ScaleTo(tweens, picture, 1.0f, kSwapSeconds)
        .SetEase(bp::tween::Ease::OutBack)
        .SetUnscaledTime();
  }
  co_await bp::WaitRealSeconds(kSwapSeconds);
  if (auto* done = doneButton.Get()) done->SetActive(true);
}

void MultiShootUnlockPanel::OnClickDoneButton() {
  // Another click during the fade would start the fade's steps and waits over again.
  if (closing_) return;
  routine_.Stop();
  routine_ = StartRoutine(Close());
}

bp::Routine MultiShootUnlockPanel::Close() {
  closing_ = true;
  // Twenty steps of 0.05 use up the full alpha that Fill set; the other 13 only hold back the next
  // popup.
  for (int step = 0; step < kFadeSteps; ++step) {
    if (auto* fade = panel.Get()) fade->SetAlpha(fade->Alpha() - kFadeStep);
    co_await bp::WaitRealSeconds(kFadeStepSeconds);
  }
  if (auto* ui = UIManager::Instance()) ui->ShowNextPopup();
  closed.Invoke();
}
