/*
 * Carries points between UI frames by way of the screen: CentreIn takes an element's centre out
 * through its own frame and back in through the layer's, and the result is a point PlaceAt can
 * use.
 */
#include "gameui/UiPlacement.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui_placement {

bp::Vec2 CentreIn(const bp::ui::RectTransform& element, const bp::ui::RectTransform& layer) {
  const bp::ui::UiFrame own = element.Frame();
  const bp::Vec4 screen = own.toScreen * bp::Vec4(own.rect.Center(), 0.0f, 1.0f);
  // Starts at the layer's pivot, which is the answer if the conversion writes nothing.
  bp::Vec2 local{0.0f};
  layer.Frame().ScreenToLocal({screen.x, screen.y}, local);
  return local;
}

void PlaceAt(bp::ui::RectTransform& element, const bp::ui::RectTransform& layer, bp::Vec2 point,
             bp::Vec2 size) {
  element.SetAnchors(layer.Pivot(), layer.Pivot());
  element.SetPivot(bp::Vec2(0.5f));
  element.SetSizeDelta(size);
  element.SetAnchoredPosition(point);
}

bp::ui::RectTransform* ParentRect(const bp::ui::RectTransform& element) {
  const bp::Transform* parent = element.Owner().GetTransform().Parent();
  return parent ? parent->Object().GetComponent<bp::ui::RectTransform>() : nullptr;
}

}  // namespace ui_placement
