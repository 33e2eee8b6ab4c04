#pragma once
// The level-end outfit popup: the bar of the next outfit to unlock fills from its stored
// percentage to that plus what this level adds. Reaching 100 % unlocks the outfit, and the
// player claims it for a rewarded advertisement or skips; short of 100 % the popup moves on
// to the next one by itself.
//
// The added percentage is written into the store only when the fill runs.

#include "core/ComponentSingleton.h"
#include "platform/engine/Routine.h"
#include "tournament/RewardedOffer.h"

class Outfit;
namespace bp::ui {
class Image;
class Text;
}  // namespace bp::ui

class ClothRewardController final
    : public Core::Utils::tamsel::ComponentSingleton<ClothRewardController> {
 public:
  // One fill step: the bar gains a frame's time over this, then waits this many frames.
  static constexpr float kFillPace = 1.66f;
  static constexpr float kNextPopupDelay = 0.66f;
  static constexpr float kAfterClaimDelay = 0.25f;

  void OnStart() override;

  // What this level adds, in percent; set by the level-end reward.
  float addedPercentage = 0.0f;
  void EnqueueFill(float amount) { addedPercentage = amount; }

  // Opened by the popup queue.
  void AddAndShowFill();
  void ShowUnlock();
  void OnClikGetWithRV();
  // The skip button: on to the next popup.
  void OnClickSkip();

  // Set with the scene.
  bp::Ref<bp::ui::Image> fillImg;
  bp::Ref<bp::ui::Image> outfitBG;
  bp::Ref<bp::ui::Text> percentageTXT;
  bp::Ref<bp::ui::Text> outfitNameText;
  bp::Ref<bp::GameObject> skipBtn;
  bp::Ref<bp::GameObject> claimOBJ;
  // Asks the queue for the next popup.
  std::function<void()> showNextPopup;

  // The outfit just unlocked, or null.
  const Outfit* outfit = nullptr;
  float ShownFill() const;

 private:
  bp::Routine Fill();
  void ShowFill(float fill);
  void ShowPercent(float percent);
  void NextPopup();

  RewardedOffer offer;
  bool movedOn = false;
};
