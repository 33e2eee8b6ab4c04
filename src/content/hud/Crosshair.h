#pragma once
// The shooting screen's crosshair. It steps aside while the slowed close-up shows a kill:
// the close-up looks elsewhere, so a mark in the middle would sit over the body and aim at
// nothing.

#include "content/screens/ScreenBuilder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class CanvasGroup;
}

namespace content::hud {

class KillZoomHider final : public bp::Component {
 public:
  void OnLateFrame() override;

  bp::Ref<bp::ui::CanvasGroup> group;
  static constexpr float kFadeSeconds = 0.15f;

 private:
  bool hidden_ = false;
};

// A ring with a dot at the centre of `screen`; the rifle and the eggs aim under it.
bp::GameObject& AddCrosshair(screens::ScreenBuilder& b, bp::GameObject& screen);

}  // namespace content::hud
