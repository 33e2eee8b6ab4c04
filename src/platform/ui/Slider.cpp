/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. A press
 * or drag becomes a 0..1 share of the track in SetFromPointer, then passes through
 * SetNormalizedValue to SetValue, which constrains it, updates the anchors and notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiLayout.h"

namespace bp::ui {

void Slider::OnCreate() {
  Selectable::OnCreate();
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  if (!IsFinite(min) || !IsFinite(max)) return;
  // Sorted because std::clamp in Constrained needs min_ <= max_: bounds 10 and 2 are stored as 2
  // and 10.
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  // Pulls the current value into the new range and may raise onValueChanged: 8 becomes 5 under
  // 0..5.
  SetValue(value_);
  ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  ShowValue();
}

float Slider::Constrained(float value) const {
  value = std::clamp(value, min_, max_);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  if (!IsFinite(value)) return;
  const float old = value_;
  SetValueWithoutNotify(value);
  // Compares constrained values, so a drag within one whole-number step stays silent: 3.2 after 3
  // rounds back to 3.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  if (!IsFinite(value)) return;
  value_ = Constrained(value);
  ShowValue();
}

float Slider::NormalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(LerpUnclamped(min_, max_, Clamp01(normalized)));
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  ShowValue();
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
  // The pointer may have left the slider by now; the share is clamped, so the value then rests at
  // an end.
  if (IsInteractable()) SetFromPointer(event.position);
}

int Slider::Axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  // The handle's anchors are shares of its parent's rect, so measuring in that same rect puts the
  // handle's anchors where the pointer is.
  const Transform* handleParent = handle_ ? handle_->GetTransform().Parent() : nullptr;
  const UiFrame track = FrameOf(handleParent ? *handleParent : GetTransform());
  Vec2 local;
  const float length = track.rect.Size()[Axis()];
  if (length <= 0.0f || !track.ScreenToLocal(screenPoint, local)) return;
  // The local origin is the pivot, not the track's start. A track 200 long with a centred pivot
  // has min -100, so a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  const float t = Clamp01((local[Axis()] - track.rect.min[Axis()]) / length);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::ShowValue() {
  const int axis = Axis();
  const float n = NormalizedValue();
  if (RectTransform* fill = fill_.Get()) {
    // Only the sliding axis changes; the cross axis keeps its anchors. At n = 0.3 the fill spans
    // 0..0.3 and the handle sits at 0.3; reversed, they are 0.7..1 and 0.7.
    Vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
    min[axis] = Reversed() ? 1.0f - n : 0.0f;
    max[axis] = Reversed() ? 1.0f : n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    min[axis] = max[axis] = Reversed() ? 1.0f - n : n;
    handle->SetAnchors(min, max);
  }
}

}  // namespace bp::ui
