#pragma once
// A button's on/off: Toggle shows `togglee` exactly while on and, with `grayOut`, fades
// `targetGraphic` to a quarter while on and back to full when off, over 0.1 s.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp {
class GameObject;
}  // namespace bp
namespace bp::ui {
class Graphic;
}  // namespace bp::ui

class ObjectToggler final : public bp::Component {
 public:
  static constexpr float kGreyedAlpha = 0.25f;
  static constexpr float kFadeSeconds = 0.1f;

  void Toggle();
  bool IsOn() const { return isOn; }

  bool grayOut = false;
  bp::Ref<bp::ui::Graphic> targetGraphic;
  bp::Ref<bp::GameObject> togglee;
  bool isOn = false;
};
