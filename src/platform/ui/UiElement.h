#pragma once
// The plainest way to place an element by hand: a child with a RectTransform whose rect
// is `rect` in its parent's own units, measured from the parent's bottom-left corner.

#include <string>

#include "platform/engine/Scene.h"
#include "platform/ui/UiTypes.h"

namespace bp::ui {

GameObject& CreateElement(Scene& scene, GameObject& parent, const UiRect& rect,
                          const std::string& name = "Element");

}  // namespace bp::ui
