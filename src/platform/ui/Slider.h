#pragma once
// Slider: a value between min and max set by pressing or dragging along the slider.
// The track is the handle's parent rect when there is a handle, else the slider's own.
// The fill rect is stretched from the start to the value, the handle placed at it.

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace bp::ui {

class Slider final : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;

  void OnCreate() override;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // Bounds in either order; the value is clamped into them.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  void SetDirection(Direction direction);

  float Value() const { return value_; }
  // Clamped and, with whole numbers, rounded; raises onValueChanged when it changes.
  // NaN is ignored.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at min, 1 at max; 0 when min equals max.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  float Constrained(float value) const;
  void SetFromPointer(Vec2 screenPoint);
  void ShowValue();
  int Axis() const;
  bool Reversed() const;

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace bp::ui
