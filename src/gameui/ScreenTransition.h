#pragma once
// One full-screen image that covers the screen (opening) and uncovers it again (closing),
// so that loads and round changes happen out of sight: a fade, a radial or linear fill, or
// a slide; or, with `useCustom`, the round curtain. A request made while the other
// direction runs first finishes that one, so every caller's completion runs in order.
//
// It plays in real time: a reload usually follows a kill's slowed close-up, and the curtain
// must not crawl with it.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace bp::ui {
class Image;
}
class RoundTransition;

class ScreenTransition final : public bp::Component {
 public:
  enum class Type {
    None = 0,
    Fade = 1,
    Fill90 = 2,
    Fill180 = 3,
    Fill360 = 4,
    FillVertical = 5,
    FillHorizontal = 6,
    VerticalMovement = 7,
  };
  enum class State { Inactive = 0, Opening = 1, Idle = 2, Closing = 3 };

  struct TransitionConfig {
    Type transitionType = Type::Fade;
    float duration = 0.5f;
    bp::tween::Ease ease = bp::tween::Ease::Linear;
    std::function<void()> onStart;
    std::function<void()> onComplete;
  };

  static constexpr float kFinishSeconds = 0.05f;

  // Every transition's length is multiplied by it: the settings shorten them for players
  // who want less motion. 1 plays them as the scene set them.
  static void SetDurationScale(float scale);
  static float DurationScale() { return durationScale_; }

  void OnCreate() override;

  void OpenTransition(std::function<void()> onComplete = {});
  void CloseTransition(std::function<void()> onComplete = {});
  void OpenCloseTransition(std::function<void()> onComplete = {});
  void Set(TransitionConfig opening, TransitionConfig closing);

  State CurrentState() const { return state_; }
  // Real seconds an open takes, finish step included.
  float OpeningSeconds() const;

  TransitionConfig openingConfig;
  TransitionConfig closingConfig;
  bool useCustom = false;
  bp::Ref<RoundTransition> roundTransition;

 private:
  void Start(bool opening, std::function<void()> onComplete);
  void Prepare(Type type);
  bp::tween::TweenHandle Animate(const TransitionConfig& config, float end);
  // Ends the running direction at once: its animation jumps to the end and its
  // completion runs now, without the finish step's wait.
  void Settle();
  void BeginFinish(bool opening, std::function<void()> onComplete);
  void RunFinish();
  bp::Routine FinishAfterWait();

  static inline float durationScale_ = 1.0f;

  bp::Ref<bp::ui::Image> image_;
  bp::tween::TweenHandle currentTween_;
  bp::RoutineHandle finishWait_;
  std::function<void()> pendingFinish_;
  State state_ = State::Inactive;
};
