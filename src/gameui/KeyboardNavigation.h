#pragma once
// Menus without a mouse: the arrow keys or Tab move a highlight between the buttons of the
// screen on top, in reading order (top to bottom, left to right), and Enter presses the
// highlighted one. The highlighted button stands a little larger. While a text field is
// being typed into, the keys are the field's; while a round is played (no scope), the
// arrows steer and the highlight is gone.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace bp::ui {
class Button;
}  // namespace bp::ui

class KeyboardNavigation final : public bp::Component {
 public:
  void OnFrame() override;

  // The buttons the keys reach now, in reading order.
  std::vector<bp::ui::Button*> Reachable() const;
  // Moves the highlight `step` buttons on, round the ends; from none, to the first.
  void Move(int step);
  // Presses the highlighted button as a tap does; false when there is none.
  bool PressHighlighted();
  bp::ui::Button* Highlighted() const;

  // The screen whose buttons the keys reach; null while none takes keys.
  std::function<bp::GameObject*()> scope;
  static constexpr float kHighlightScale = 1.12f;

 private:
  void Highlight(bp::ui::Button* button);
  static bool TypingIntoAField();

  bp::Ref<bp::ui::Button> highlighted_;
};
