/*
 * Covers the screen with one image and uncovers it again, telling callers when each direction is
 * done. Both directions go through Start, which prepares the image, animates it towards 1
 * (covered) or 0 (clear) and hands over to BeginFinish; after a short wait RunFinish sets the new
 * state and runs the completions. The state goes from Inactive through Opening, Idle and Closing
 * back to Inactive. With useCustom the requests go to RoundTransition instead, and this state does
 * not change.
 */
#include "gameui/ScreenTransition.h"

#include <algorithm>
#include <cmath>

#include "gameui/RoundTransition.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace {

using Type = ScreenTransition::Type;

bp::ui::FillMethod FillMethodOf(Type type) {
  switch (type) {
    case Type::Fill90:
      return bp::ui::FillMethod::Radial90;
    case Type::Fill180:
      return bp::ui::FillMethod::Radial180;
    case Type::Fill360:
      return bp::ui::FillMethod::Radial360;
    case Type::FillVertical:
      return bp::ui::FillMethod::Vertical;
    case Type::FillHorizontal:
      return bp::ui::FillMethod::Horizontal;
    case Type::None:
    case Type::Fade:
    case Type::VerticalMovement:
      break;
  }
  return bp::ui::FillMethod::None;
}

bool IsFill(Type type) {
  return FillMethodOf(type) != bp::ui::FillMethod::None;
}

bp::ui::RectTransform* PlaceOf(bp::ui::Image& image) {
  return image.Owner().GetComponent<bp::ui::RectTransform>();
}

// A sliding image rests on its anchor while it covers the screen and one screen height
// above it while it does not: it comes down like a shutter and goes back up.
bp::Vec2 SlidPosition(bp::ui::Image& image, float end) {
  auto* place = PlaceOf(image);
  // The slide is at least 2436 units: an image 1920 high moves 2436, one 3000 high moves 3000. An
  // end of 1 gives offset 0, an end of 0 the full height.
  const float height = place ? std::max(place->Size().y, 2436.0f) : 2436.0f;
  return {0.0f, (1.0f - end) * height};
}

}  // namespace

void ScreenTransition::SetDurationScale(float scale) {
  // The finite check comes first because clamp would let NaN through into every duration.
  durationScale_ = std::isfinite(scale) ? std::clamp(scale, 0.0f, 1.0f) : 1.0f;
}

void ScreenTransition::OnCreate() {
  image_ = Owner().GetComponent<bp::ui::Image>();
}

float ScreenTransition::OpeningSeconds() const {
  if (useCustom) return RoundTransition::Seconds();
  // The finish wait is not scaled: 0.5 seconds at scale 0.5 gives 0.25 + 0.05 = 0.3. Type None
  // ignores its configured duration.
  const float animated = openingConfig.transitionType == Type::None ? 0.0f : openingConfig.duration;
  return animated * durationScale_ + kFinishSeconds;
}

void ScreenTransition::Set(TransitionConfig opening, TransitionConfig closing) {
  openingConfig = std::move(opening);
  closingConfig = std::move(closing);
}

void ScreenTransition::OpenTransition(std::function<void()> onComplete) {
  if (useCustom) {
    if (auto* custom = roundTransition.Get()) custom->Open(std::move(onComplete));
    return;
  }
  // Settling has to come before the next two steps: the finished close disables the image and sets
  // the state to Inactive, which would undo them.
  if (state_ == State::Closing) Settle();
  if (auto* image = image_.Get()) image->SetEnabled(true);
  state_ = State::Opening;
  Start(true, std::move(onComplete));
}

void ScreenTransition::CloseTransition(std::function<void()> onComplete) {
  if (useCustom) {
    if (auto* custom = roundTransition.Get()) custom->Close(std::move(onComplete));
    return;
  }
  // The settled open sets the state to Idle, so Closing may only be stored afterwards.
  if (state_ == State::Opening) Settle();
  state_ = State::Closing;
  Start(false, [this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (auto* image = image_.Get()) image->SetEnabled(false);
  });
}

void ScreenTransition::OpenCloseTransition(std::function<void()> onComplete) {
  // The caller's callback is handed to the close alone, so it runs once, after the screen is clear
  // again.
  OpenTransition([this, onComplete = std::move(onComplete)]() mutable {
    CloseTransition(std::move(onComplete));
  });
}

void ScreenTransition::Settle() {
  // Completing the animation leads to BeginFinish, which stores the pending finish that RunFinish
  // then runs. If the animation had already ended, the finish is waiting and only the second step
  // has work to do.
  currentTween_.Complete();
  RunFinish();
}

void ScreenTransition::Start(bool opening, std::function<void()> onComplete) {
  const TransitionConfig& config = opening ? openingConfig : closingConfig;
  Prepare(config.transitionType);
  if (config.onStart) config.onStart();
  const float end = opening ? 1.0f : 0.0f;
  // Without an animation the image jumps to its end opacity, but the callback still comes through
  // the finish wait, not inside the request itself.
  if (config.transitionType == Type::None) {
    if (auto* image = image_.Get()) image->SetAlpha(end);
    BeginFinish(opening, std::move(onComplete));
    return;
  }
  currentTween_ = Animate(config, end);
  currentTween_.OnComplete([this, opening, onComplete = std::move(onComplete)]() mutable {
    BeginFinish(opening, std::move(onComplete));
  });
}

// Whatever an earlier type left behind (a part fill, a faded or slid image) is put right,
// so any opening type may follow any closing one.
void ScreenTransition::Prepare(Type type) {
  auto* image = image_.Get();
  if (!image) return;
  const bool slides = type == Type::VerticalMovement;
  if (auto* place = PlaceOf(*image); place && !slides) {
    place->SetAnchoredPosition(SlidPosition(*image, 1.0f));
  }
  // Opacity is left alone here because Start or Animate sets it next. In the same way a fill type
  // gets its starting fill amount in Animate.
  if (type == Type::None || type == Type::Fade) {
    image->SetFillAmount(1.0f);
    return;
  }
  image->SetAlpha(1.0f);
  image->SetFillMethod(FillMethodOf(type));
  if (slides) image->SetFillAmount(1.0f);
}

bp::tween::TweenHandle ScreenTransition::Animate(const TransitionConfig& config, float end) {
  auto* image = image_.Get();
  if (!image) return {};
  auto& tweens = bp::tween::Tweens();
  const float seconds = config.duration * durationScale_;
  bp::tween::TweenHandle tween;
  if (config.transitionType == Type::Fade) {
    // Each branch first puts the image at the opposite end, so an open fades from 0 to 1 and a
    // close from 1 to 0, whatever was on screen before.
    image->SetAlpha(1.0f - end);
    tween = bp::ui::FadeTo(tweens, bp::Ref<bp::ui::Graphic>(image), end, seconds);
  } else if (IsFill(config.transitionType)) {
    image->SetFillAmount(1.0f - end);
    tween = bp::ui::FillTo(tweens, bp::Ref<bp::ui::Image>(image), end, seconds);
  } else if (auto* place = PlaceOf(*image)) {
    place->SetAnchoredPosition(SlidPosition(*image, 1.0f - end));
    tween = bp::ui::AnchorPosTo(tweens, place, SlidPosition(*image, end), seconds);
  }
  return tween.SetEase(config.ease).SetUnscaledTime();
}

void ScreenTransition::BeginFinish(bool opening, std::function<void()> onComplete) {
  pendingFinish_ = [this, opening, onComplete = std::move(onComplete)] {
    // The state changes before the callbacks, so one that calls CloseTransition, as
    // OpenCloseTransition does, finds Idle and does not settle an open that is already over.
    state_ = opening ? State::Idle : State::Inactive;
    if (onComplete) onComplete();
    const TransitionConfig& config = opening ? openingConfig : closingConfig;
    if (config.onComplete) config.onComplete();
  };
  finishWait_ = StartRoutine(FinishAfterWait());
}

bp::Routine ScreenTransition::FinishAfterWait() {
  co_await bp::WaitRealSeconds(kFinishSeconds);
  RunFinish();
}

void ScreenTransition::RunFinish() {
  // When Settle calls this, the wait may still be running; left alone, it would later run the next
  // transition's finish too early.
  finishWait_.Stop();
  // Taken out and cleared before the call, because a callback may start another transition that
  // stores its own finish here.
  auto finish = std::move(pendingFinish_);
  pendingFinish_ = nullptr;
  if (finish) finish();
}
