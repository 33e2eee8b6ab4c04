#pragma once
// Canvas: the root of a UI tree, laid out in reference pixels (1125 × 2436 by default)
// scaled to the window. The scale matches the window's width (0), height (1) or a blend
// between them, taken in log space so that a blend of halves means the same shrink
// either way. Canvases draw in ascending sort order (ties in the order they were
// enabled); later canvases cover earlier ones and take touches first.
//
// A canvas should be a root object: it sets its own Transform to the screen (position 0,
// scale = screen pixels per reference pixel). A canvas inside another canvas is laid out
// as a plain element of the outer one; its own settings are then ignored.
//
// A canvas anchored to the world instead floats over its object's place in the 3D scene
// (a name over a head): a frame of a given size whose pivot sits where the camera sees the
// object, at the same scale as the screen's canvases. It leaves its Transform alone, so it
// may sit under any object, and draws nothing while no camera sees that point.

#include <optional>

#include "platform/engine/AncestorCache.h"
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace bp::ui {

// How a world-anchored canvas floats over its object.
struct WorldAnchor {
  // The frame, in canvas units.
  Vec2 size{0.0f};
  // The frame's point over the object, as a share of its size: (0.5, 0) stands on it.
  Vec2 pivot{0.5f, 0.5f};
  // Metres along the camera's up: a label lifted by the radius of what it labels clears it
  // whether the camera looks from the side or from above.
  float lift = 0.0f;
};

class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1125.0f, 2436.0f};

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 ReferenceResolution() const { return reference_; }
  // Clamped to at least 1 × 1.
  void SetReferenceResolution(Vec2 pixels);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);  // clamped to 0..1
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  // Screen pixels per canvas unit, for the current screen.
  float ScaleFactor() const;
  // The canvas's size in canvas units.
  Vec2 Size() const;
  // A screen point in canvas units from the canvas's bottom-left corner.
  Vec2 ScreenToCanvas(Vec2 screenPoint) const { return screenPoint / ScaleFactor(); }
  // The frame its children are laid out in; also puts the Transform on the screen.
  UiFrame RootFrame() const;
  // Not inside another canvas.
  bool IsRoot() const;

  // Floats over the object from now on. Values that are not finite, and negative sizes,
  // count as 0.
  void AnchorToWorld(const WorldAnchor& anchor);
  bool IsWorldAnchored() const { return worldAnchor_.has_value(); }
  // Where the anchored frame's pivot shows, in screen pixels; none when not anchored or out
  // of sight.
  std::optional<Vec2> AnchorOnScreen() const;

 private:
  UiFrame ScreenFrame() const;
  UiFrame AnchoredFrame(const WorldAnchor& anchor) const;

  std::optional<WorldAnchor> worldAnchor_;
  Vec2 reference_ = kReferenceResolution;
  float match_ = 0.0f;
  int sortOrder_ = 0;
  // Every layout asks every canvas whether it is a root.
  mutable AncestorCache<Canvas> canvasesAbove_;
};

}  // namespace bp::ui
