#pragma once
// Shows and hides the cross-promotion panel: with the home screen, never over the consent
// panel or the rating prompt.

#include <memory>

#include "core/ComponentSingleton.h"
#include "platform/sdk/CrossPromotion.h"

class CrossPromoController final
    : public Core::Utils::tamsel::ComponentSingleton<CrossPromoController> {
 public:
  void OnCreate() override;
  void Show();
  void Hide();

  // Whether the home screen is up; the card is shown only then.
  bool onHomeScreen = false;

  // Set with the scene; none: there is no cross-promotion in this build.
  std::shared_ptr<bp::sdk::CrossPromotion> plugin;

  // Left, top, width and height in percent of the screen, tilted.
  static constexpr bp::sdk::PromotionRect kPlacement{7.5f, 17.5f, 30.0f, 30.0f, -10.0f};
};

// Shows or hides the cross-promotion when there is one. A panel closed away from the home
// screen (consent answered mid-round) must not leave the card over play, so showing waits
// for the home screen.
void SetCrossPromotionShown(bool shown);

// The home screen is up (or has gone): the card shows with it and hides when it goes.
void SetCrossPromotionHomeScreen(bool up);
