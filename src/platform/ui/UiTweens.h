#pragma once
// Tweens of UI properties. Each is bound to its component's object: it carries the
// object's key (tween::KeyOf(object) kills every tween on it) and ends silently once the
// component is destroyed. Scale and rotation live on the Transform: tween them with
// tween::ScaleTo and tween::RotateLocalTo.

#include "platform/engine/Object.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bp::ui {

tween::TweenHandle AnchorPosTo(tween::TweenManager& tweens, Ref<RectTransform> rect, Vec2 position,
                               float seconds);
tween::TweenHandle SizeDeltaTo(tween::TweenManager& tweens, Ref<RectTransform> rect, Vec2 size,
                               float seconds);
tween::TweenHandle ColorTo(tween::TweenManager& tweens, Ref<Graphic> graphic, Color color,
                           float seconds);
tween::TweenHandle FadeTo(tween::TweenManager& tweens, Ref<Graphic> graphic, float alpha,
                          float seconds);
tween::TweenHandle FadeTo(tween::TweenManager& tweens, Ref<CanvasGroup> group, float alpha,
                          float seconds);
tween::TweenHandle FontSizeTo(tween::TweenManager& tweens, Ref<Text> text, float size,
                              float seconds);
tween::TweenHandle FillTo(tween::TweenManager& tweens, Ref<Image> image, float amount,
                          float seconds);

}  // namespace bp::ui
