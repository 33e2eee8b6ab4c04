#pragma once
// The aiming sensitivity on the settings screen: the slider starts at the current value,
// and moving it changes the sensitivity for the rest of the process.

#include "platform/engine/Component.h"

namespace bp::ui {
class Slider;
class Text;
}  // namespace bp::ui

class SensitivitySlider final : public bp::Component {
 public:
  void OnStart() override;
  // "Sensitivity: 3.00".
  void UpdateValueText();
  void UpdateSensitivity();

  bp::Ref<bp::ui::Text> sliderValueText;
  bp::Ref<bp::ui::Slider> slider;
};
