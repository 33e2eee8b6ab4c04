/*
 * Resolves UI frames in two directions. LayoutCanvas walks down from a canvas and passes the group
 * state and clip by value, so what one child changes does not reach its siblings. FrameOf climbs
 * recursively from a single transform to its root canvas. Both take each step through ChildFrame.
 */
#include "platform/ui/UiLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

namespace bp::ui {
namespace {

// Objects without a RectTransform share one report: they can only go wrong by a bad scale.
BadValueReport& PlainObjectReport() {
  static BadValueReport report;
  return report;
}

Canvas* RootCanvasOn(const GameObject& object) {
  auto* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->IsRoot() ? canvas : nullptr;
}

// An object without a RectTransform gets the Stretch layout, so the elements below it still have a
// frame to resolve against.
UiFrame ChildFrame(const UiFrame& parent, GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) {
    return ResolveFrame(parent, rect->Layout(), object.GetTransform(), rect->Report());
  }
  return ResolveFrame(parent, RectLayout::Stretch(), object.GetTransform(), PlainObjectReport());
}

Graphic* EnabledGraphic(const GameObject& object) {
  auto* graphic = object.GetComponent<Graphic>();
  return graphic && graphic->Enabled() ? graphic : nullptr;
}

void Visit(GameObject& object, const UiFrame& frame, GroupState group, UiRect clip,
           std::vector<UiNode>& nodes) {
  if (auto* canvasGroup = object.GetComponent<CanvasGroup>();
      canvasGroup && canvasGroup->Enabled()) {
    group = canvasGroup->Combine(group);
  }
  // The node is stored before the object's own mask narrows the clip, so a mask clips its
  // descendants but not its own graphic.
  nodes.push_back({&object, EnabledGraphic(object), frame, group, clip});
  if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
    clip = clip.Intersect(frame.ScreenBounds());
  }
  for (Transform* child : object.GetTransform().Children()) {
    GameObject& childObject = child->Object();
    // An inactive child takes its whole subtree out of the list.
    if (!childObject.ActiveSelf()) continue;
    Visit(childObject, ChildFrame(frame, childObject), group, clip, nodes);
  }
}

std::uint64_t layoutVersion = 0;

}  // namespace

std::uint64_t LayoutVersion() {
  return layoutVersion;
}

void LayoutChanged() {
  ++layoutVersion;
}

void LayoutCanvas(Canvas& canvas, std::vector<UiNode>& nodes) {
  if (canvas.IsWorldAnchored() && !canvas.AnchorOnScreen()) return;
  Visit(canvas.Owner(), canvas.RootFrame(), GroupState{}, UiRect::Everything(), nodes);
}

UiFrame FrameOf(const Transform& transform) {
  GameObject& object = transform.Object();
  // The climb ends at a root canvas; without one it ends above the topmost object, with an empty
  // frame.
  if (const Canvas* canvas = RootCanvasOn(object)) return canvas->RootFrame();
  return ChildFrame(ParentFrameOf(transform), object);
}

UiFrame ParentFrameOf(const Transform& transform) {
  const Transform* parent = transform.Parent();
  return parent ? FrameOf(*parent) : UiFrame{};
}

}  // namespace bp::ui
