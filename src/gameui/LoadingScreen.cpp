/*
 * Hands each transition request to one ScreenTransition, along with the caller's callback.
 * OnCreate looks that transition up, and the methods cope with its absence, so a caller that waits
 * for the callback is not left hanging.
 */
#include "gameui/LoadingScreen.h"

#include "gameui/ScreenTransition.h"
#include "platform/engine/GameObject.h"

namespace {

using Direction = void (ScreenTransition::*)(std::function<void()>);

// Without a transition the load goes on at once.
void Forward(const bp::Ref<ScreenTransition>& to, Direction direction,
             std::function<void()> onComplete) {
  if (auto* transition = to.Get()) {
    (transition->*direction)(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

}  // namespace

void LoadingScreen::OnCreate() {
  // A transition assigned beforehand is kept; the children are searched only when none is set.
  if (!screenTransitionController) {
    screenTransitionController = Owner().GetComponentInChildren<ScreenTransition>(true);
  }
}

void LoadingScreen::OpenTransition(std::function<void()> onComplete) {
  Forward(screenTransitionController, &ScreenTransition::OpenTransition, std::move(onComplete));
}

void LoadingScreen::CloseTransition(std::function<void()> onComplete) {
  Forward(screenTransitionController, &ScreenTransition::CloseTransition, std::move(onComplete));
}

void LoadingScreen::OpenCloseTransition(std::function<void()> onComplete) {
  Forward(screenTransitionController, &ScreenTransition::OpenCloseTransition,
          std::move(onComplete));
}

float LoadingScreen::OpeningSeconds() const {
  // Without a transition the opening lasts 0 seconds, which matches Forward running the callback
  // at once.
  const auto* transition = screenTransitionController.Get();
  return transition ? transition->OpeningSeconds() : 0.0f;
}
