#pragma once
// Toggle: a switch that flips on a tap while interactable. Its graphic (a check mark,
// a knob) is shown only while it is on.

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace bp::ui {

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  void OnCreate() override;

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(PointerEvent& event) override;

 private:
  void ShowGraphic();

  bool isOn_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace bp::ui
