#pragma once
// The first shooting turn's hint: "drag to aim" while the finger is up, "release to shoot"
// while it is down, until someone in the round dies.

#include "gameui/HudParts.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class UiAnimator;

namespace content::hud {

class ShootingOnboarder final : public ShootingHint {
 public:
  void OnCreate() override;
  void Show() override;

  bool IsShowing() const { return showing_; }

 private:
  bp::Routine DragHint();

  bp::Ref<UiAnimator> animator_;
  bool showing_ = false;
};

}  // namespace content::hud
