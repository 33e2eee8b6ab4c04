#pragma once
// Button: a selectable that raises onClick when tapped (down and up on it) while
// interactable.

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace bp::ui {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace bp::ui
