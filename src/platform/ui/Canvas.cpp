/*
 * Turns the window size into the frame a canvas's children are laid out in. RootFrame picks one of
 * two paths: a screen frame that starts at the bottom-left corner, or, once AnchorToWorld has
 * stored an anchor, a frame placed where the object is seen. Both take their scale from
 * ScaleFactor, which reads the current screen on each call. Registration with the UI service
 * follows enabling and disabling.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/ui/UiService.h"

namespace bp::ui {

void Canvas::OnCreate() {
  Owner().SetLayer(Layers::kUI);
}
void Canvas::OnEnable() {
  Ui().Register(*this);
}
void Canvas::OnDisable() {
  Ui().Unregister(*this);
}

void Canvas::SetReferenceResolution(Vec2 pixels) {
  // One non-finite component discards both; the floor of 1 keeps the divisors in ScaleFactor above
  // zero.
  SetLayoutValue(reference_, IsFinite(pixels.x) && IsFinite(pixels.y) ? glm::max(pixels, Vec2(1.0f))
                                                                      : kReferenceResolution);
}

void Canvas::SetMatchWidthOrHeight(float match) {
  SetLayoutValue(match_, IsFinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f);
}

// With match 0.5, a window twice the reference width and half its height gives logs 1 and -1,
// which blend to 0, so the scale is 1; a plain average of the ratios would give 1.25.
float Canvas::ScaleFactor() const {
  const UiScreen screen = Ui().Screen();
  const float byWidth = std::log2(static_cast<float>(screen.width) / reference_.x);
  const float byHeight = std::log2(static_cast<float>(screen.height) / reference_.y);
  return std::exp2(LerpUnclamped(byWidth, byHeight, match_));
}

Vec2 Canvas::Size() const {
  const UiScreen screen = Ui().Screen();
  return Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / ScaleFactor();
}

UiFrame Canvas::RootFrame() const {
  return worldAnchor_ ? AnchoredFrame(*worldAnchor_) : ScreenFrame();
}

UiFrame Canvas::ScreenFrame() const {
  const float scale = ScaleFactor();
  Transform& transform = Owner().GetTransform();
  transform.SetLocalPosition(Vec3(0.0f));
  transform.SetLocalRotation(IdentityRotation());
  transform.SetLocalScale(Vec3(scale, scale, 1.0f));
  UiFrame frame;
  frame.rect = {Vec2(0.0f), Size()};
  frame.toScreen = Compose(Vec3(0.0f), IdentityRotation(), Vec3(scale, scale, 1.0f));
  frame.canvasScale = scale;
  return frame;
}

UiFrame Canvas::AnchoredFrame(const WorldAnchor& anchor) const {
  // Out of sight the frame still resolves (its children ask for it), far off every screen.
  constexpr float kOffScreen = -1.0e6f;
  const Vec2 onScreen = AnchorOnScreen().value_or(Vec2(kOffScreen));
  const float scale = ScaleFactor();
  UiFrame frame;
  // Puts the pivot at the frame's origin: size (200, 50) with pivot (0.5, 0) spans (-100, 0) to
  // (100, 50).
  frame.rect = {-anchor.size * anchor.pivot, anchor.size * (Vec2(1.0f) - anchor.pivot)};
  frame.toScreen = Compose(Vec3(onScreen, 0.0f), IdentityRotation(), Vec3(scale, scale, 1.0f));
  frame.canvasScale = scale;
  return frame;
}

void Canvas::AnchorToWorld(const WorldAnchor& anchor) {
  LayoutChanged();
  const auto finiteOrZero = [](Vec2 v) { return IsFinite(v.x) && IsFinite(v.y) ? v : Vec2(0.0f); };
  WorldAnchor checked;
  checked.size = glm::max(finiteOrZero(anchor.size), Vec2(0.0f));
  checked.pivot = finiteOrZero(anchor.pivot);
  checked.lift = IsFinite(anchor.lift) ? anchor.lift : 0.0f;
  worldAnchor_ = checked;
}

std::optional<Vec2> Canvas::AnchorOnScreen() const {
  if (!worldAnchor_) return std::nullopt;
  return Ui().WorldToScreen(Owner().GetTransform().Position(), worldAnchor_->lift);
}

bool Canvas::IsRoot() const {
  for (const Canvas* canvas : canvasesAbove_.Of(Owner())) {
    // The list can include this object's own canvas, so only a canvas on another object makes this
    // one nested.
    if (&canvas->Owner() != &Owner()) return false;
  }
  return true;
}

}  // namespace bp::ui
