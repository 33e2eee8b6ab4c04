#pragma once
// How far the followed runner has come towards the finish; a skull once he is out.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace bp::ui {
class Slider;
}

namespace content::hud {

class DistanceSlider final : public bp::Component {
 public:
  void OnCreate() override;
  void OnLateFrame() override;

  bp::Ref<bp::GameObject> deadImage;
  // The main player unless set.
  bp::Ref<bp::GameObject> targetTransform;
  bp::Ref<bp::GameObject> finishTransform;
  float initialDistanceBetweenStartAndFinish = 0.0f;
  bool isActive = false;

  // The runners have taken their places by then.
  static constexpr double kStartDelay = 2.0;
  static constexpr float kSteps = 100.0f;

 private:
  bp::Routine LateStart();

  bp::Ref<bp::ui::Slider> slider_;
};

}  // namespace content::hud
