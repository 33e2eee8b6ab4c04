/*
 * Turns a rectangle into a RectTransform: with anchors and pivot at the bottom-left corner, the
 * anchored position is the rect's minimum and the size delta its size.
 */
#include "platform/ui/UiElement.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace bp::ui {

GameObject& CreateElement(Scene& scene, GameObject& parent, const UiRect& rect,
                          const std::string& name) {
  GameObject& object = scene.CreateObject(name, &parent.GetTransform());
  auto& layout = object.AddComponent<RectTransform>();
  layout.SetAnchors(Vec2(0.0f), Vec2(0.0f));
  layout.SetPivot(Vec2(0.0f));
  layout.SetAnchoredPosition(rect.min);
  layout.SetSizeDelta(rect.Size());
  return object;
}

}  // namespace bp::ui
