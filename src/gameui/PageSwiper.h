#pragma once
// A horizontally swiped pager: the panel follows the finger, and on release snaps to the
// next or the previous page when the swipe crossed percentThreshold of the screen's width,
// or springs back to where it rested. Pointer travel is taken in canvas units, so a swipe
// moves the panel as far as the finger went on any screen.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"

namespace bp::ui {
class RectTransform;
}
class PageDots;

class PageSwiper final : public bp::Component,
                         public bp::ui::IDragHandler,
                         public bp::ui::IEndDragHandler {
 public:
  // Canvas units between the resting positions of neighbouring pages.
  static constexpr float kPageWidth = 866.0f;

  void OnStart() override;
  void OnDrag(bp::ui::PointerEvent& event) override;
  void OnEndDrag(bp::ui::PointerEvent& event) override;

  // What a release does with a swipe of `fraction` of the screen's width (positive: the
  // finger went left, towards the next page). Returns the page change: -1, 0 or 1.
  int PageChangeFor(float fraction) const;

  bp::Ref<PageDots> pageDots;
  float percentThreshold = 0.2f;
  float easing = 0.5f;  // seconds of the snap
  int totalPages = 1;
  int currentPage = 1;  // 1-based
  bp::Vec2 panelLocation{0.0f};
  bp::Ref<bp::ui::RectTransform> rect;

 private:
  bp::Routine SmoothMove(bp::Vec2 from, bp::Vec2 to, float seconds);
  float PointerTravel(const bp::ui::PointerEvent& event) const;

  bp::RoutineHandle snap_;
};
