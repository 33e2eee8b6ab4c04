/*
 * Moves a panel sideways with a drag and settles it on a page. panelLocation is the resting place
 * of the current page, not where the panel is at the moment: OnDrag offsets from it, and OnEndDrag
 * shifts it on a page change and starts SmoothMove towards it. A drag that interrupts a snap
 * therefore still measures from the right page.
 */
#include "gameui/PageSwiper.h"

#include <cmath>

#include "gameui/PageDots.h"
#include "gameui/SettingsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void PageSwiper::OnStart() {
  if (!rect) rect = Owner().GetComponent<bp::ui::RectTransform>();
  if (auto* panel = rect.Get()) panelLocation = panel->AnchoredPosition();
}

float PageSwiper::PointerTravel(const bp::ui::PointerEvent& event) const {
  const float pixels = event.pressPosition.x - event.position.x;
  const auto* canvas = Owner().GetComponentInParent<bp::ui::Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // At a scale of 1.5, a finger that went 300 pixels left moves the panel 200 units.
  return scale > 0.0f ? pixels / scale : pixels;
}

void PageSwiper::OnDrag(bp::ui::PointerEvent& event) {
  auto* panel = rect.Get();
  if (!panel) return;
  snap_.Stop();
  panel->SetAnchoredPosition({panelLocation.x - PointerTravel(event), panelLocation.y});
}

int PageSwiper::PageChangeFor(float fraction) const {
  // On a screen 1080 pixels wide, 300 pixels make 0.28, which passes the default 0.2. On the first
  // or last page an outward swipe gives 0, so the panel springs back.
  if (std::abs(fraction) < percentThreshold) return 0;
  if (fraction > 0.0f && currentPage < totalPages) return 1;
  if (fraction < 0.0f && currentPage >= 2) return -1;
  return 0;
}

void PageSwiper::OnEndDrag(bp::ui::PointerEvent& event) {
  auto* panel = rect.Get();
  if (!panel) return;
  const float width = static_cast<float>(bp::Input::ScreenWidth());
  const float fraction = width > 0.0f ? (event.pressPosition.x - event.position.x) / width : 0.0f;
  const int change = PageChangeFor(fraction);
  if (change != 0) {
    currentPage += change;
    panelLocation.x -= static_cast<float>(change) * kPageWidth;
    // Pages count from 1 and dots from 0.
    if (auto* dots = pageDots.Get()) dots->EnableDot(currentPage - 1);
  }
  snap_.Stop();
  snap_ = StartRoutine(SmoothMove(panel->AnchoredPosition(), panelLocation,
                                  easing * SettingsController::MotionScale()));
}

bp::Routine PageSwiper::SmoothMove(bp::Vec2 from, bp::Vec2 to, float seconds) {
  // With no duration t jumps to 2 after one pass, which avoids dividing by zero. A frame can also
  // carry t past 1 before the end is drawn, so the exact end is set after the loop.
  for (float t = 0.0f; t <= 1.0f; t += seconds > 0.0f ? bp::Time::Delta() / seconds : 2.0f) {
    // Slow at both ends: t of 0.25 gives about 0.16, and 0.5 gives 0.5.
    const float eased = t * t * (3.0f - 2.0f * t);
    if (auto* panel = rect.Get()) panel->SetAnchoredPosition(from + (to - from) * eased);
    co_await bp::NextFrame();
  }
  if (auto* panel = rect.Get()) panel->SetAnchoredPosition(to);
}
