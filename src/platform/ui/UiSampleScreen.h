#pragma once
// A sample screen of every kind of UI element, for screenshots and benchmarks of the UI
// drawing (not game content): a title, a paragraph with a link, a button, a toggle, a
// slider, a text field being edited and a Japanese line, on a soft card.

#include "platform/engine/Scene.h"

namespace bp::ui {

class InputField;

struct UiSampleScreen {
  GameObject* canvas = nullptr;
  InputField* nameField = nullptr;
};

UiSampleScreen BuildUiSampleScreen(Scene& scene);

}  // namespace bp::ui
