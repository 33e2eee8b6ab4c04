#pragma once
// Placing made-at-run-time elements (coins, bonus labels) by points of a layer's own frame
// (canvas units, the layer's pivot at the origin), whatever the anchors of what they fly to.

#include "platform/math/Math.h"

namespace bp::ui {
class RectTransform;
}

namespace ui_placement {

// The centre of `element` in the own frame of `layer`.
bp::Vec2 CentreIn(const bp::ui::RectTransform& element, const bp::ui::RectTransform& layer);
// Anchors `element` (a child of `layer`) at the layer's pivot, so that its anchored
// position is a point of the layer's frame, and puts its centre at `point`.
void PlaceAt(bp::ui::RectTransform& element, const bp::ui::RectTransform& layer, bp::Vec2 point,
             bp::Vec2 size);
// The RectTransform of `element`'s parent, or null.
bp::ui::RectTransform* ParentRect(const bp::ui::RectTransform& element);

}  // namespace ui_placement
