#pragma once
// The on-screen joystick of a running round: a fixed base and a knob that follows the
// finger (or the mouse) within the base and springs back on release. Its horizontal
// share steers the main player through his Joystick.

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

class Joystick;
namespace bp::ui {
class RectTransform;
}

namespace content::scenes {

class JoystickWidget final : public bp::Component,
                             public bp::ui::IPointerDownHandler,
                             public bp::ui::IDragHandler,
                             public bp::ui::IPointerUpHandler {
 public:
  void OnPointerDown(bp::ui::PointerEvent& event) override;
  void OnDrag(bp::ui::PointerEvent& event) override;
  void OnPointerUp(bp::ui::PointerEvent& event) override;

  // Canvas units the knob may travel from the base's centre.
  float reach = 150.0f;
  bp::Ref<bp::ui::RectTransform> knob;

 private:
  void Follow(bp::Vec2 screenPoint);
  void Steer(bp::Vec2 share);
};

}  // namespace content::scenes
