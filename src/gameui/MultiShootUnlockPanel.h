#pragma once
// The level-end panel of the hybrid shooting mode's first levels: a bar fills from the wins
// before this one to the wins now, out of the three that unlock shooting several runners a
// round. On the third win the mode's picture turns to its unlocked look and a done button
// waits for the player; before it the panel fades out by itself. Then the next popup.
// Everything runs on real time.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace bp {
class GameObject;
}  // namespace bp
namespace bp::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace bp::ui

class MultiShootUnlockPanel final : public bp::Component {
 public:
  static constexpr int kWinsToUnlock = 3;
  static constexpr int kFillSteps = 25;
  static constexpr float kFillStepSeconds = 0.01f;
  static constexpr float kHoldSeconds = 0.33f;
  static constexpr float kSwapSeconds = 0.5f;
  static constexpr float kFadeStep = 0.05f;
  static constexpr int kFadeSteps = 33;
  static constexpr float kFadeStepSeconds = 0.01f;

  // Opened by the level-end popups.
  void Show();
  void OnClickDoneButton();

  // "%" then the whole percent: the sign comes first, as the panel has always read.
  static std::string PercentText(int percent);
  // The text the bar ends on for `gamesWon` wins: one above the whole percent of the
  // share of the three wins (so two thirds read 67), never above 100.
  static int FinalPercent(int gamesWon);

  // Set with the scene; each may be absent. `panel` is what fades; `bottomImage` holds the
  // mode's picture, shown by `modeImage` until the unlock turns it to `unlockedSprite`.
  bp::Ref<bp::ui::CanvasGroup> panel;
  bp::Ref<bp::ui::Image> progressFiller;
  bp::Ref<bp::ui::Text> progressText;
  bp::Ref<bp::GameObject> doneButton;
  bp::Ref<bp::GameObject> skipButton;
  bp::Ref<bp::GameObject> bottomImage;
  bp::Ref<bp::GameObject> modeImage;
  bp::Ref<bp::GameObject> unlockedSprite;

  // The panel has faded out and asked for the next popup; the weapon reward panel shows
  // its skip button 2.5 s later.
  bp::Event<> closed;
  static constexpr float kSkipButtonAfter = 2.5f;

 private:
  bp::Routine Fill();
  bp::Routine Unlock();
  bp::Routine Close();
  void ShowProgress(float share);

  bp::RoutineHandle routine_;
  bool closing_ = false;
};
