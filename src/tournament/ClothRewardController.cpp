/*
 * Plays the outfit bar at the end of a level and moves on to the next popup. OnStart shows the
 * stored percentage; AddAndShowFill hides the buttons and starts Fill, which stores the new
 * percentage and animates the bar towards it. A full bar leads to ShowUnlock and waits for a claim
 * or a skip, otherwise Fill calls NextPopup itself. Percentages run from 0 to 100, bar fills from
 * 0 to 1.
 */
#include "tournament/ClothRewardController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/Outfit.h"
#include "tournament/OutfitClaim.h"

using Progress = GameDataX::OutfitProgress;

namespace {

void SetShown(const bp::Ref<bp::GameObject>& object, bool shown) {
  if (auto* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void ClothRewardController::OnStart() {
  const Outfit* next = Progress::NextOutfitToUnlock();
  if (auto* name = outfitNameText.Get()) name->SetText(next ? next->Name() : "");
  const float stored = Progress::UnlockPercentageOfNext();
  ShowFill(stored / 100.0f);
  ShowPercent(stored);
}

float ClothRewardController::ShownFill() const {
  const auto* bar = fillImg.Get();
  return bar ? bar->FillAmount() : 0.0f;
}

void ClothRewardController::ShowFill(float fill) {
  if (auto* bar = fillImg.Get()) bar->SetFillAmount(fill);
}

void ClothRewardController::ShowPercent(float percent) {
  if (auto* text = percentageTXT.Get()) text->SetText(fmt::format("{:.0f}%", percent));
}

void ClothRewardController::AddAndShowFill() {
  SetShown(claimOBJ, false);
  SetShown(skipBtn, false);
  StartRoutine(Fill());
}

bp::Routine ClothRewardController::Fill() {
  const float p = Progress::UnlockPercentageOfNext();
  // Capped at what is missing to 100: a stored 90 with 25 added gains 10, a stored 40 gains the
  // full 25.
  const float a = std::min(addedPercentage, 100.0f - p);
  // Stored before the animation, so that the gain is kept if the popup closes early. The added
  // amount is then zeroed, so another run does not add it twice.
  Progress::SetUnlockPercentageOfNext(p + a);
  addedPercentage = 0.0f;
  float fill = p / 100.0f;
  const float endFill = (p + a) / 100.0f;
  ShowFill(fill);
  while (fill <= endFill) {
    fill = std::max(fill + bp::Time::Delta() / kFillPace, p / 100.0f);
    ShowFill(fill);
    ShowPercent(std::min(fill, 1.0f) * 100.0f);
    if (fill >= 1.0f) {
      ShowUnlock();
      ShowPercent(100.0f);
      co_return;
    }
    co_await bp::WaitSeconds(kFillPace * bp::Time::Delta());
  }
  // The last step may have carried the bar past its goal, so it is set to the exact end.
  ShowFill(endFill);
  co_await bp::WaitSeconds(kNextPopupDelay);
  ShowPercent(p + a);
  NextPopup();
}

// With no outfit left to unlock, outfit is null: the claim click then does nothing and the skip
// button leads on.
void ClothRewardController::ShowUnlock() {
  outfit = Progress::NextOutfitToUnlock();
  if (outfit) Progress::SetOutfitUnlocked(*outfit);
  SetShown(claimOBJ, true);
  SetShown(skipBtn, true);
}

void ClothRewardController::OnClikGetWithRV() {
  if (!outfit || movedOn) return;
  // After a claim the skip button stays up during the short delay, so the player may move on
  // sooner; NextPopup ignores whichever call comes second.
  ClaimOutfitWithRV(offer, *outfit, false, WhileAlive(*this, [this] {
                      SetShown(claimOBJ, false);
                      SetShown(skipBtn, true);
                      Invoke([this] { NextPopup(); }, kAfterClaimDelay, true);
                    }));
}

void ClothRewardController::OnClickSkip() {
  // While the advertisement is open a skip is ignored, so that the queue does not move on
  // underneath it.
  if (offer.IsOpen()) return;
  NextPopup();
}

void ClothRewardController::NextPopup() {
  // A skip tap and the claim's own move on must not take two popups.
  if (movedOn) return;
  movedOn = true;
  if (showNextPopup) showNextPopup();
}
