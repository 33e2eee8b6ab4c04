#pragma once
// The triple-money button's call to be pressed: the button breathes between 105 % and 95 %
// of its size, and an arrow slides in again and again from the left towards it. Both run
// on real time while the button is shown and stop when it is hidden.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Math.h"
#include "platform/tween/TweenHandle.h"

namespace bp::ui {
class RectTransform;
}

class X3BucksAnimation final : public bp::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static constexpr float kLargest = 1.05f;
  static constexpr float kSmallest = 0.95f;
  static constexpr float kBreathSeconds = 1.0f;
  static constexpr float kArrowSeconds = 1.0f;
  // Where the arrow starts each slide; it slides to (0, 0).
  static constexpr bp::Vec2 kArrowStart{-110.0f, 0.0f};

  // Set with the scene; may be absent.
  bp::Ref<bp::ui::RectTransform> arrow;

 private:
  bp::tween::SequenceHandle punchSeq;
  bp::tween::SequenceHandle arrowSeq;
};
