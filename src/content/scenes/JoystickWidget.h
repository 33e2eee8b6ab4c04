#pragma once
// The on-screen joystick of a running round: a fixed base and a knob that follows the
// finger (or the mouse) within the base and springs back on release. Its horizontal
// share steers the main player through his Joystick. It shows only while he can steer
// and its screen is the live one.

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

class Joystick;
namespace bp::ui {
class CanvasGroup;
class RectTransform;
}  // namespace bp::ui

namespace content::scenes {

class JoystickWidget final : public bp::Component,
                             public bp::ui::IPointerDownHandler,
                             public bp::ui::IDragHandler,
                             public bp::ui::IPointerUpHandler {
 public:
  void OnFrame() override;
  void OnPointerDown(bp::ui::PointerEvent& event) override;
  void OnDrag(bp::ui::PointerEvent& event) override;
  void OnPointerUp(bp::ui::PointerEvent& event) override;

  // Canvas units the knob may travel from the base's centre.
  float reach = 150.0f;
  bp::Ref<bp::ui::RectTransform> knob;
  // The widget's own group: hides it and lets touches through.
  bp::Ref<bp::ui::CanvasGroup> shown;

 private:
  void Release();
  // The arrow keys steer without a finger on the knob: it moves as if pushed.
  void ShowKeyboardSteer();
  void Follow(bp::Vec2 screenPoint);
  void Steer(bp::Vec2 share);

  bool wasLive = false;
};

}  // namespace content::scenes
