/*
 * Passes show and hide requests to the cross-promotion plugin; the free functions let a show
 * through only on the home screen.
 */
#include "services/CrossPromoController.h"

#include "platform/engine/Log.h"

void CrossPromoController::OnCreate() {
  ComponentSingleton::OnCreate();
  if (Instance() == this && plugin) plugin->Initialize();
}

void CrossPromoController::Show() {
  bp::Log::Info("[CrossPromoController] Shown");
  if (plugin) plugin->ShowMediumRectangle(kPlacement);
}

void CrossPromoController::Hide() {
  bp::Log::Info("[CrossPromoController] Hidden");
  if (plugin) plugin->Hide();
}

void SetCrossPromotionShown(bool shown) {
  auto* controller = CrossPromoController::Instance();
  if (!controller) return;
  // Away from the home screen a show request does nothing, while a hide still goes through.
  if (shown && controller->onHomeScreen) {
    controller->Show();
  } else if (!shown) {
    controller->Hide();
  }
}

void SetCrossPromotionHomeScreen(bool up) {
  // The flag goes first because the call below reads it.
  if (auto* controller = CrossPromoController::Instance()) controller->onHomeScreen = up;
  SetCrossPromotionShown(up);
}
