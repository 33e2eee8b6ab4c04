/*
 * Makes tweens of UI properties from one template. Each public function supplies only how to read
 * and write its property; ComponentTween wraps the two in closures that hold the component's Ref,
 * gives them to the TweenManager, binds the tween to the component and tags it with the owner's
 * key. V is deduced from the end value, so the getter's result must convert to that type and the
 * setter must accept it.
 */
#include "platform/ui/UiTweens.h"

#include "platform/engine/GameObject.h"

namespace bp::ui {
namespace {

// Reads and writes through the handle, so nothing touches a destroyed component. Bound
// to the owner's key, so that killing by object ends UI tweens too.
template <typename V, typename C, typename Get, typename Set>
tween::TweenHandle ComponentTween(tween::TweenManager& tweens, Ref<C> component, V end,
                                  float seconds, Get get, Set set) {
  // The Ref is captured by value, since the tween goes on after this call has returned.
  auto getter = [component, get]() -> V {
    C* live = component.Get();
    // A destroyed component reads as V{}, 0 for a float; the setter drops its write in the same
    // case.
    return live ? get(*live) : V{};
  };
  auto setter = [component, set](const V& value) {
    if (C* live = component.Get()) set(*live, value);
  };
  tween::TweenHandle handle = tweens.To<V>(getter, setter, end, seconds).BindTo(component);
  // The key comes from the owner, so a component already gone leaves the tween without this
  // target.
  if (C* live = component.Get()) handle.SetTarget(tween::KeyOf(live->Owner().Id()));
  return handle;
}

}  // namespace

tween::TweenHandle AnchorPosTo(tween::TweenManager& tweens, Ref<RectTransform> rect, Vec2 position,
                               float seconds) {
  return ComponentTween(
      tweens, rect, position, seconds, [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, const Vec2& v) { r.SetAnchoredPosition(v); });
}

tween::TweenHandle SizeDeltaTo(tween::TweenManager& tweens, Ref<RectTransform> rect, Vec2 size,
                               float seconds) {
  return ComponentTween(
      tweens, rect, size, seconds, [](RectTransform& r) { return r.SizeDelta(); },
      [](RectTransform& r, const Vec2& v) { r.SetSizeDelta(v); });
}

tween::TweenHandle ColorTo(tween::TweenManager& tweens, Ref<Graphic> graphic, Color color,
                           float seconds) {
  return ComponentTween(
      tweens, graphic, color, seconds, [](Graphic& g) { return g.GetColor(); },
      [](Graphic& g, const Color& c) { g.SetColor(c); });
}

tween::TweenHandle FadeTo(tween::TweenManager& tweens, Ref<Graphic> graphic, float alpha,
                          float seconds) {
  return ComponentTween(
      tweens, graphic, alpha, seconds, [](Graphic& g) { return g.Alpha(); },
      [](Graphic& g, const float& a) { g.SetAlpha(a); });
}

// Fades a subtree at once: the layout pass hands the group's state down to the nodes below, and
// the graphics' own alpha is not written.
tween::TweenHandle FadeTo(tween::TweenManager& tweens, Ref<CanvasGroup> group, float alpha,
                          float seconds) {
  return ComponentTween(
      tweens, group, alpha, seconds, [](CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, const float& a) { g.SetAlpha(a); });
}

tween::TweenHandle FontSizeTo(tween::TweenManager& tweens, Ref<Text> text, float size,
                              float seconds) {
  return ComponentTween(
      tweens, text, size, seconds, [](Text& t) { return t.FontSize(); },
      [](Text& t, const float& s) { t.SetFontSize(s); });
}

// Tweens the amount alone; the fill method is chosen on the image itself, as the sample screen's
// progress bar does.
tween::TweenHandle FillTo(tween::TweenManager& tweens, Ref<Image> image, float amount,
                          float seconds) {
  return ComponentTween(
      tweens, image, amount, seconds, [](Image& i) { return i.FillAmount(); },
      [](Image& i, const float& a) { i.SetFillAmount(a); });
}

}  // namespace bp::ui
