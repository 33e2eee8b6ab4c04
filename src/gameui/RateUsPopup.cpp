/*
 * Asks the player for a rating and turns the reply into a yes or a no. EnablePopup shows either
 * the stars or the yes/no question; in the star row a press starts tracking, each frame lights
 * stars under the pointer, and the release sends the result to the same OnClickYes or OnClickNo
 * handlers.
 */
#include "gameui/RateUsPopup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "services/CrossPromoController.h"

bool RateUsPopup::ShouldShow() {
  return GameDataX::Statistics::GamesWon() >= 1 && !GameDataX::Get(SettingsKeys::RateUsClicked);
}

void RateUsPopup::EnablePopup() {
  Owner().SetActive(true);
  const bool withStars = RemoteConfig::RatingPopUpIsStars();
  if (auto* o = stars.Get()) o->SetActive(withStars);
  if (auto* o = yesNo.Get()) o->SetActive(!withStars);
  if (auto* o = bg.Get()) o->SetActive(true);
  SetCrossPromotionShown(false);
}

void RateUsPopup::OnClickYes() {
  bp::Log::Info("You've liked the game");
  // Stored before the store page opens, so the prompt counts as answered even when there is no
  // device to open it.
  Answered();
  if (device) device->OpenUrl(storeAddress);
}

void RateUsPopup::OnClickNo() {
  bp::Log::Info("You've disliked the game");
  Answered();
}

void RateUsPopup::Answered() {
  GameDataX::Set(SettingsKeys::RateUsClicked, true);
  Owner().SetActive(false);
  SetCrossPromotionShown(true);
}

int StarEnabler::StarsAt(float x, float rowX, float length) {
  if (length <= 0.0f) return 1;
  // The star under the pointer switches halfway between two centres. With length 100 and rowX 0, x
  // = 0 gives floor(1.5) + 2 = 3, x = 50 gives 4 and x = -200 gives 1. The offset suits a row of
  // five; positions beyond its ends are clamped by EnableStars.
  return static_cast<int>(std::floor((x - rowX + 1.5f * length) / length)) + 2;
}

void StarEnabler::OnStart() {
  if (starImages.empty()) return;
  if (auto* first = starImages.front().Get()) {
    starLength = first->Owner().GetComponent<bp::ui::RectTransform>()->Size().x;
  }
  EnableStars(enabledStar);
}

void StarEnabler::EnableStars(int starNo) {
  // The inner max keeps the upper bound at 1 for an empty row, since clamp needs its low bound not
  // above its high one.
  enabledStar = std::clamp(starNo, 1, std::max(1, static_cast<int>(starImages.size())));
  for (std::size_t i = 0; i < starImages.size(); ++i) {
    if (auto* star = starImages[i].Get()) star->SetEnabled(static_cast<int>(i) < enabledStar);
  }
}

void StarEnabler::OnPointerDown(bp::ui::PointerEvent& /*event*/) {
  isMouseDown = true;
}

void StarEnabler::OnFrame() {
  if (!isMouseDown) return;
  const auto* rect = Owner().GetComponent<bp::ui::RectTransform>();
  if (!rect) return;
  // The pointer in the row's own frame, measured from the row's centre.
  const bp::ui::UiFrame frame = rect->Frame();
  bp::Vec2 local{0.0f};
  if (!frame.ScreenToLocal(bp::Input::PointerPosition(), local)) return;
  EnableStars(StarsAt(local.x, frame.rect.Center().x, starLength));
}

void StarEnabler::OnPointerUp(bp::ui::PointerEvent& /*event*/) {
  bp::Log::Info("{} Stars!", enabledStar);
  isMouseDown = false;
  auto* prompt = popup.Get();
  if (!prompt) return;
  // Uses the count from the last tracked frame or the earlier value, so three stars is still a no.
  if (enabledStar > 3) {
    prompt->OnClickYes();
  } else {
    prompt->OnClickNo();
  }
}
