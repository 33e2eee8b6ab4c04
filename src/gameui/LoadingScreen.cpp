#include "gameui/LoadingScreen.h"

#include "gameui/ScreenTransition.h"
#include "platform/engine/GameObject.h"

void LoadingScreen::OnCreate() {
  screenTransitionController = Owner().GetComponentInChildren<ScreenTransition>(true);
}

void LoadingScreen::OpenTransition(std::function<void()> onComplete) {
  if (auto* transition = screenTransitionController.Get()) {
    transition->OpenTransition(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void LoadingScreen::CloseTransition(std::function<void()> onComplete) {
  if (auto* transition = screenTransitionController.Get()) {
    transition->CloseTransition(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void LoadingScreen::OpenCloseTransition(std::function<void()> onComplete) {
  if (auto* transition = screenTransitionController.Get()) {
    transition->OpenCloseTransition(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

float LoadingScreen::OpeningSeconds() const {
  const auto* transition = screenTransitionController.Get();
  return transition ? transition->OpeningSeconds() : 0.0f;
}
