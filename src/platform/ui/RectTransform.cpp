/*
 * Turns anchors, pivot, offset and size delta into a rectangle and a matrix to screen pixels.
 * ResolveFrame does the arithmetic for one element from its parent's frame; Frame() fetches that
 * parent frame first, so its result is worked out anew on each call. The layout setters pass
 * values through Checked before they reach layout_, while rotation and scale are written straight
 * to the engine Transform, from which ResolveFrame reads them back.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/ui/UiLayout.h"

namespace bp::ui {
namespace {

Vec2 Apply(const Mat4& m, Vec2 p) {
  const Vec4 out = m * Vec4(p, 0.0f, 1.0f);
  return {out.x, out.y};
}

Vec2 Clamp01(Vec2 v) {
  return glm::clamp(v, Vec2(0.0f), Vec2(1.0f));
}

}  // namespace

std::array<Vec2, 4> UiFrame::ScreenCornersOf(const UiRect& local) const {
  return {Apply(toScreen, local.min), Apply(toScreen, {local.max.x, local.min.y}),
          Apply(toScreen, local.max), Apply(toScreen, {local.min.x, local.max.y})};
}

UiRect UiFrame::ScreenBounds() const {
  const auto corners = ScreenCorners();
  // Starts from a real corner, since a zero box would stretch every result to the screen's origin.
  // All four corners count because rotation can make any of them the extreme one.
  UiRect bounds{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    bounds.min = glm::min(bounds.min, c);
    bounds.max = glm::max(bounds.max, c);
  }
  return bounds;
}

bool UiFrame::ScreenToLocal(Vec2 screenPoint, Vec2& local) const {
  // The frame is a 2D affine map: invert its 2×2 part by hand.
  const float a = toScreen[0][0], b = toScreen[1][0];
  // glm indexes the column first, so toScreen[0][1] is what local x adds to screen y.
  const float c = toScreen[0][1], d = toScreen[1][1];
  const float det = a * d - b * c;
  // Written as a negated comparison so that a NaN determinant is refused too; `local` is then left
  // untouched.
  if (!(std::abs(det) > 1e-12f)) return false;
  const Vec2 p = screenPoint - Vec2(toScreen[3][0], toScreen[3][1]);
  // With scale 2 and translation (100, 50), screen point (120, 60) gives p = (20, 10), det = 4 and
  // local (40, 20) / 4 = (10, 5).
  local = Vec2(d * p.x - b * p.y, -c * p.x + a * p.y) / det;
  return true;
}

UiFrame ResolveFrame(const UiFrame& parent, const RectLayout& layout, Transform& transform,
                     BadValueReport& report) {
  const std::string& name = transform.Object().Name();
  const Vec2 parentSize = parent.rect.Size();
  const Vec2 anchorMin = parent.rect.min + layout.anchorMin * parentSize;
  const Vec2 anchorMax = parent.rect.min + layout.anchorMax * parentSize;
  // A parent 400 wide with anchors 0.25 and 0.75 spans 200, so a size delta of -20 gives 180. With
  // equal anchors the span is 0 and the delta is the whole size.
  Vec2 size = anchorMax - anchorMin + layout.sizeDelta;
  if (size.x < 0.0f || size.y < 0.0f) {
    report.Report(BadValue::NegativeSize, name, "size below zero");
    size = glm::max(size, Vec2(0.0f));
  }
  // The pivot's share is taken of the anchors' span, not of the resolved size, so changing the
  // size delta leaves this point in place.
  const Vec2 pivot = anchorMin + (anchorMax - anchorMin) * layout.pivot + layout.anchoredPosition;

  Vec3 scale = transform.LocalScale();
  if (!IsFinite(scale)) {
    report.Report(BadValue::NotFinite, name, "scale is not a number");
    // Replaces only the local copy; the Transform keeps its value, so the next resolve meets it
    // again.
    scale = Vec3(1.0f);
  }
  Quat rotation = transform.LocalRotation();
  if (!IsFinite(rotation)) {
    report.Report(BadValue::NotFinite, name, "rotation is not a number");
    rotation = IdentityRotation();
  }
  transform.SetLocalPosition(Vec3(pivot, 0.0f));

  UiFrame frame;
  // Puts the pivot at the origin: size 100 with pivot 0.25 runs from -25 to 75.
  frame.rect = {-layout.pivot * size, (Vec2(1.0f) - layout.pivot) * size};
  // A point is taken into the parent's frame first and then by the parent's matrix to the screen,
  // so the order of the factors matters.
  frame.toScreen = parent.toScreen * Compose(Vec3(pivot, 0.0f), rotation, scale);
  frame.pivotInParent = pivot;
  frame.canvasScale = parent.canvasScale;
  return frame;
}

void RectTransform::OnCreate() {
  Owner().SetLayer(Layers::kUI);
}

Vec2 RectTransform::Checked(Vec2 value, Vec2 old, const char* what) {
  return report_.Finite(value, old, Owner().Name(), what);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
  // Goes through the pair so the order is kept: a min of 0.8 against a max of 0.5 is stored as 0.5
  // and 0.8.
  SetAnchors(anchor, layout_.anchorMax);
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
  SetAnchors(layout_.anchorMin, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  min = Checked(min, layout_.anchorMin, "anchor is not a number");
  max = Checked(max, layout_.anchorMax, "anchor is not a number");
  Vec2 clampedMin = Clamp01(min), clampedMax = Clamp01(max);
  if (clampedMin != min || clampedMax != max || glm::any(glm::greaterThan(min, max))) {
    report_.Report(BadValue::AnchorOutOfRange, Owner().Name(), "anchors outside 0..1 or crossed");
  }
  // Both stores read the local clamped copies, so writing the min first cannot disturb the max.
  SetLayoutValue(layout_.anchorMin, glm::min(clampedMin, clampedMax));
  SetLayoutValue(layout_.anchorMax, glm::max(clampedMin, clampedMax));
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot = Checked(pivot, layout_.pivot, "pivot is not a number");
  if (Clamp01(pivot) != pivot) {
    report_.Report(BadValue::AnchorOutOfRange, Owner().Name(), "pivot outside 0..1");
  }
  SetLayoutValue(layout_.pivot, Clamp01(pivot));
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  SetLayoutValue(layout_.anchoredPosition,
                 Checked(position, layout_.anchoredPosition, "anchored position is not a number"));
}

void RectTransform::SetSizeDelta(Vec2 size) {
  SetLayoutValue(layout_.sizeDelta, Checked(size, layout_.sizeDelta, "size is not a number"));
}

void RectTransform::SetSize(Vec2 size) {
  size = Checked(size, Size(), "size is not a number");
  const Vec2 parentSize = ParentFrameOf(Owner().GetTransform()).rect.Size();
  // Undoes the sum in ResolveFrame: for 180 in a 400 wide parent with anchors 0.25 and 0.75 the
  // delta is 180 - 200 = -20. With anchors apart, a later change of the parent's size changes this
  // size too.
  SetSizeDelta(size - (layout_.anchorMax - layout_.anchorMin) * parentSize);
}

float RectTransform::Rotation() const {
  return Owner().GetTransform().LocalEulerAngles().z;
}

void RectTransform::SetRotation(float degrees) {
  degrees = report_.Finite(degrees, Rotation(), Owner().Name(), "rotation is not a number");
  // Replaces the whole rotation, so any tilt about x or y is lost.
  Owner().GetTransform().SetLocalRotation(Euler(0.0f, 0.0f, degrees));
}

Vec2 RectTransform::Scale() const {
  const Vec3 scale = Owner().GetTransform().LocalScale();
  return {scale.x, scale.y};
}

void RectTransform::SetScale(Vec2 scale) {
  scale = Checked(scale, Scale(), "scale is not a number");
  Owner().GetTransform().SetLocalScale(Vec3(scale, 1.0f));
}

UiFrame RectTransform::Frame() const {
  Transform& transform = Owner().GetTransform();
  // Resolving also writes the Transform's local position and may report bad values, even though
  // this method is const.
  return ResolveFrame(ParentFrameOf(transform), layout_, transform, report_);
}

}  // namespace bp::ui
