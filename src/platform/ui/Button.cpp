/*
 * Raises onClick for a click only while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace bp::ui {

void Button::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace bp::ui
