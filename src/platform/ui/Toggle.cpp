/*
 * Keeps the graphic's enabled flag equal to the on state: creation, a new value and a new graphic
 * all end in ShowGraphic.
 */
#include "platform/ui/Toggle.h"

namespace bp::ui {

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  // Setting the value it already has raises no event.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace bp::ui
