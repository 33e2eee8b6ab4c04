#include "content/scenes/JoystickWidget.h"

#include "characters/Joystick.h"
#include "characters/MainPlayer.h"
#include "core/DependencyHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace content::scenes {

void JoystickWidget::OnPointerDown(bp::ui::PointerEvent& event) {
  Follow(event.position);
}

void JoystickWidget::OnDrag(bp::ui::PointerEvent& event) {
  Follow(event.position);
}

void JoystickWidget::OnPointerUp(bp::ui::PointerEvent&) {
  Steer(bp::Vec2(0.0f));
}

void JoystickWidget::Follow(bp::Vec2 screenPoint) {
  const auto* base = GetComponent<bp::ui::RectTransform>();
  bp::Vec2 local{0.0f};
  if (!base || !base->Frame().ScreenToLocal(screenPoint, local)) return;
  bp::Vec2 share = local / reach;
  if (glm::length(share) > 1.0f) share = glm::normalize(share);
  Steer(share);
}

void JoystickWidget::Steer(bp::Vec2 share) {
  if (auto* handle = knob.Get()) handle->SetAnchoredPosition(share * reach);
  auto* holder = DependencyHolder::Instance();
  auto* main = holder ? holder->MainPlayer() : nullptr;
  if (auto* stick = main ? main->GetComponent<Joystick>() : nullptr) stick->SetHorizontal(share.x);
}

}  // namespace content::scenes
