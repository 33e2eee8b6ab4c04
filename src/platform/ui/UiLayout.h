#pragma once
// The layout pass: walks a canvas's active objects depth first (parents before children,
// children in sibling order), resolving each one's frame, canvas-group state and clip.
// The resulting node list is the drawing order; hit tests walk it backwards.

#include <cstdint>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bp::ui {

class Canvas;
class Graphic;

struct UiNode {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;  // the object's enabled graphic, if any
  UiFrame frame;
  GroupState group;
  UiRect clip = UiRect::Everything();  // screen pixels
};

// Appends the nodes of `canvas` to `nodes`.
void LayoutCanvas(Canvas& canvas, std::vector<UiNode>& nodes);

// Moves with every change of a layout value the engine does not see: rect transforms,
// canvas groups, canvas settings, the screen. Laid-out canvases are kept until it, the
// engine's lookup generation or one of their objects' local poses moves.
std::uint64_t LayoutVersion();
void LayoutChanged();
// Stores `next` and signals a change only when it differs: widgets that set the same value
// every frame would otherwise have every canvas laid out again every frame.
template <typename T>
void SetLayoutValue(T& value, const T& next) {
  if (value == next) return;
  value = next;
  LayoutChanged();
}

// The frame of `transform`'s object, resolved up to the canvas.
UiFrame FrameOf(const Transform& transform);
// The frame that `transform`'s parent gives its children, resolved up to the canvas; an
// empty frame outside any canvas.
UiFrame ParentFrameOf(const Transform& transform);

}  // namespace bp::ui
