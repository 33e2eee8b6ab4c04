#pragma once
// RectTransform: where a UI element sits inside its parent's rectangle.
//
// Which one rules: the RectTransform owns position and size (anchors, pivot, anchored
// position, size delta); the engine Transform owns rotation and scale, and its parent
// links are the UI hierarchy. Every layout pass writes the resolved pivot point into the
// Transform's local position, so a UI object's world position reads as its pivot in
// screen pixels; setting that position directly has no lasting effect.
//
// An element's own frame has its pivot at the origin, x right, y up, in canvas units
// (reference pixels). Objects under a canvas without a RectTransform stretch over their
// parent, as if anchored at 0..1 with no offsets.

#include "platform/engine/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/BadValueReport.h"
#include "platform/ui/UiTypes.h"

#include <array>

namespace bp::ui {

// What the layout knows of an element after resolving it.
struct UiFrame {
  UiRect rect;               // in the element's own frame, pivot at the origin
  Mat4 toScreen{1.0f};       // own frame to screen pixels
  Vec2 pivotInParent{0.0f};  // the pivot in the parent's frame
  float canvasScale = 1.0f;  // screen pixels per canvas unit

  // Bottom-left, bottom-right, top-right, top-left, in screen pixels.
  std::array<Vec2, 4> ScreenCorners() const { return ScreenCornersOf(rect); }
  std::array<Vec2, 4> ScreenCornersOf(const UiRect& local) const;
  UiRect ScreenBounds() const;  // the corners' bounding box
  // A screen point in the element's own frame; none when the element is squashed flat.
  bool ScreenToLocal(Vec2 screenPoint, Vec2& local) const;
};

struct RectLayout {
  Vec2 anchorMin{0.5f};  // share of the parent's rect, 0..1 per axis
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};             // share of the own rect, 0..1
  Vec2 anchoredPosition{0.0f};  // canvas units from the anchors' reference point to the pivot
  Vec2 sizeDelta{100.0f};       // canvas units added to the anchors' span

  static RectLayout Stretch() {
    return {Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(0.0f), Vec2(0.0f)};
  }
};

// Resolves a child of `parent` with `layout`, taking rotation and scale from `transform`
// and writing its local position. Bad values are clamped and reported through `report`.
UiFrame ResolveFrame(const UiFrame& parent, const RectLayout& layout, Transform& transform,
                     BadValueReport& report);

class RectTransform final : public Component {
 public:
  void OnCreate() override;

  const RectLayout& Layout() const { return layout_; }
  Vec2 AnchorMin() const { return layout_.anchorMin; }
  Vec2 AnchorMax() const { return layout_.anchorMax; }
  Vec2 Pivot() const { return layout_.pivot; }
  Vec2 AnchoredPosition() const { return layout_.anchoredPosition; }
  Vec2 SizeDelta() const { return layout_.sizeDelta; }
  // Anchors and pivots are clamped to 0..1 (min never above max); NaN keeps the old value.
  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size);
  // Sets the size delta so that the rect is `size` whatever the anchors' span.
  void SetSize(Vec2 size);

  // Rotation about the screen's normal, degrees; scale in x and y. Both live on the Transform.
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Scale() const;
  void SetScale(Vec2 scale);

  // Resolved now, from the canvas down (layout passes resolve top-down instead).
  UiFrame Frame() const;
  UiRect Rect() const { return Frame().rect; }
  Vec2 Size() const { return Rect().Size(); }

  BadValueReport& Report() const { return report_; }

 private:
  Vec2 Checked(Vec2 value, Vec2 old, const char* what);

  RectLayout layout_;
  mutable BadValueReport report_;
};

}  // namespace bp::ui
