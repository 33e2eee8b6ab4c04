#pragma once
// A countdown on screen in real time: whole seconds left as text and a ring emptying
// with the time, in its own canvas group that fades in when it starts and out when it
// ends or is stopped. Stopped, it calls nothing; a new start replaces the running one.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace bp::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace bp::ui

class UITimer final : public bp::Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  void StartTheCountdown(float duration, std::function<void()> onComplete);
  void StopTheCountdown();
  bool IsCounting() const { return timerRoutine.IsRunning(); }

  // Set with the scene; each may be absent.
  bp::Ref<bp::ui::Image> fillImg;
  bp::Ref<bp::ui::Text> text;
  bp::Ref<bp::ui::CanvasGroup> timerGroup;
  bp::Event<> onTimerEnd;

  // Real seconds counted so far.
  float timer = 0.0f;

 private:
  bp::Routine CountDown(float duration, std::function<void()> onComplete);
  void Fade(float alpha);

  bp::RoutineHandle timerRoutine;
};
