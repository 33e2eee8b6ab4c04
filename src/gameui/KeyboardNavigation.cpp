/*
 * Each frame reads the keys and moves or presses a highlight among the buttons that can be used at
 * that moment. The list of buttons is rebuilt from the scope whenever it is needed, so nothing has
 * to be registered or removed as screens change. Between frames the highlight is the one thing
 * remembered, and it shows as a change of the button's scale.
 */
#include "gameui/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiLayout.h"

namespace {

bp::Vec2 ScreenCentre(const bp::ui::Button& button) {
  return bp::ui::FrameOf(button.Owner().GetTransform()).ScreenBounds().Center();
}

}  // namespace

bool KeyboardNavigation::TypingIntoAField() {
  const bp::GameObject* selected = bp::ui::Events().CurrentSelected();
  const auto* field = selected ? selected->GetComponent<bp::ui::InputField>() : nullptr;
  return field && field->IsEditing();
}

std::vector<bp::ui::Button*> KeyboardNavigation::Reachable() const {
  // No scope, or a scope returning null, gives an empty list; Move then clears the highlight and
  // PressHighlighted returns false.
  bp::GameObject* root = scope ? scope() : nullptr;
  std::vector<bp::ui::Button*> buttons;
  if (!root) return buttons;
  for (bp::ui::Button* button : root->GetComponentsInChildren<bp::ui::Button>()) {
    if (button->Owner().ActiveInHierarchy() && button->IsInteractable()) buttons.push_back(button);
  }
  // Rows within a few pixels are one row.
  constexpr float kRow = 8.0f;
  std::stable_sort(buttons.begin(), buttons.end(), [](const auto* a, const auto* b) {
    const bp::Vec2 pa = ScreenCentre(*a), pb = ScreenCentre(*b);
    if (std::abs(pa.y - pb.y) > kRow) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return buttons;
}

void KeyboardNavigation::Highlight(bp::ui::Button* button) {
  // Without this, highlighting the same button again would shrink and regrow it for nothing.
  if (button == highlighted_.Get()) return;
  if (auto* old = highlighted_.Get()) {
    // Divides by the factor applied on highlighting, so a button with a scale of its own gets it
    // back: 0.5 becomes 0.56, then 0.5 again.
    old->GetTransform().SetLocalScale(old->GetTransform().LocalScale() / kHighlightScale);
  }
  highlighted_ = button;
  if (button)
    button->GetTransform().SetLocalScale(button->GetTransform().LocalScale() * kHighlightScale);
}

bp::ui::Button* KeyboardNavigation::Highlighted() const {
  return highlighted_.Get();
}

void KeyboardNavigation::Move(int step) {
  const auto buttons = Reachable();
  if (buttons.empty()) {
    Highlight(nullptr);
    return;
  }
  const auto at = std::find(buttons.begin(), buttons.end(), highlighted_.Get());
  const int count = static_cast<int>(buttons.size());
  // With no usable highlight, a forward step enters at the first button and a backward one at the
  // last.
  int index = at == buttons.end() ? (step > 0 ? 0 : count - 1)
                                  : static_cast<int>(at - buttons.begin()) + step;
  // The remainder of a negative number is negative in C++, hence the second step: with 4 buttons,
  // -1 gives -1, then 3, the last button.
  index = ((index % count) + count) % count;
  Highlight(buttons[static_cast<std::size_t>(index)]);
}

bool KeyboardNavigation::PressHighlighted() {
  auto* button = highlighted_.Get();
  const auto buttons = Reachable();
  // The button may have been hidden or disabled since it was highlighted, so it must still be
  // reachable to be pressed.
  if (!button || std::find(buttons.begin(), buttons.end(), button) == buttons.end()) return false;
  button->onClick.Invoke();
  return true;
}

void KeyboardNavigation::OnFrame() {
  if (TypingIntoAField()) return;
  // A highlight left on a screen that went away, or in a round, is dropped.
  const auto buttons = Reachable();
  if (highlighted_ &&
      std::find(buttons.begin(), buttons.end(), highlighted_.Get()) == buttons.end())
    Highlight(nullptr);
  using bp::Input;
  using bp::Key;
  if (Input::KeyDown(Key::Down) || Input::KeyDown(Key::Right) || Input::KeyDown(Key::Tab)) {
    Move(1);
  } else if (Input::KeyDown(Key::Up) || Input::KeyDown(Key::Left)) {
    Move(-1);
  } else if (Input::KeyDown(Key::Enter)) {
    PressHighlighted();
  }
}
