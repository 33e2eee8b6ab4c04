/*
 * Runs two endless tween sequences, one on the button's scale and one on the arrow's position,
 * from OnEnable to OnDisable. The handles are kept so that disabling can end both.
 */
#include "gameui/X3BucksAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

void X3BucksAnimation::OnEnable() {
  auto& tweens = bp::tween::Tweens();
  bp::Ref<bp::GameObject> self = &Owner();
  // The loop ends at this size, so starting from it lets the legs to 0.95 and back to 1.05 repeat
  // without a jump.
  Owner().GetTransform().SetLocalScale(bp::Vec3(kLargest));
  punchSeq = tweens.CreateSequence()
                 .Append(bp::tween::ScaleTo(tweens, self, kSmallest, kBreathSeconds))
                 .Append(bp::tween::ScaleTo(tweens, self, kLargest, kBreathSeconds));
  punchSeq.SetLoops(-1).SetUnscaledTime().BindTo(self);
  if (auto* place = arrow.Get()) {
    place->SetAnchoredPosition(kArrowStart);
    bp::Ref<bp::ui::RectTransform> ref = place;
    arrowSeq = tweens.CreateSequence().Append(
        bp::ui::AnchorPosTo(tweens, ref, bp::Vec2(0.0f), kArrowSeconds));
    arrowSeq.SetLoops(-1).SetUnscaledTime().BindTo(ref);
  }
}

void X3BucksAnimation::OnDisable() {
  punchSeq.Kill();
  arrowSeq.Kill();
  bp::tween::Tweens().Kill(bp::tween::KeyOf(Owner()));
}
