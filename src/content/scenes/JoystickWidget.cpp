/*
 * Turns touches and the arrow keys' steering into the knob's position and the main player's
 * horizontal input. Presses and drags go through Follow, which scales the point to a share of the
 * reach, to Steer, which writes knob and stick together. OnFrame decides whether the widget is
 * live and lets go of the stick when that ends.
 */
#include "content/scenes/JoystickWidget.h"

#include "characters/Joystick.h"
#include "characters/MainPlayer.h"
#include "core/DependencyHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace content::scenes {

namespace {

MainPlayer* TheMainPlayer() {
  auto* holder = DependencyHolder::Instance();
  return holder ? holder->MainPlayer() : nullptr;
}

Joystick* Stick() {
  auto* main = TheMainPlayer();
  return main ? main->GetComponent<Joystick>() : nullptr;
}

// The screens above the widget let it be seen and touched.
bool ScreenIsLive(const bp::GameObject& widget) {
  // Starts at the parent, because OnFrame sets the widget's own group to alpha 0 while it is not
  // live; counting that group would keep it hidden for good.
  const bp::Transform* parent = widget.GetTransform().Parent();
  if (!parent) return true;
  const bp::ui::GroupState above = bp::ui::GroupStateOf(parent->Object());
  return above.alpha > 0.0f && above.interactable;
}

}  // namespace

void JoystickWidget::OnFrame() {
  const auto* main = TheMainPlayer();
  const bool live = main && main->CanSteer() && ScreenIsLive(Owner());
  if (auto* group = shown.Get()) {
    group->SetAlpha(live ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(live);
  }
  // Runs once, on the frame the widget stops being live: a finger still down would otherwise leave
  // the stick grabbed and steering at its last share.
  if (!live && wasLive) Release();
  if (live) ShowKeyboardSteer();
  wasLive = live;
}

void JoystickWidget::ShowKeyboardSteer() {
  const auto* stick = Stick();
  auto* handle = knob.Get();
  // A grabbed stick is left alone, so the finger's position is not overwritten each frame.
  if (!stick || !handle || stick->IsGrabbed()) return;
  handle->SetAnchoredPosition({stick->Horizontal() * reach, 0.0f});
}

void JoystickWidget::OnPointerDown(bp::ui::PointerEvent& event) {
  if (auto* stick = Stick()) stick->SetGrabbed(true);
  Follow(event.position);
}

void JoystickWidget::OnDrag(bp::ui::PointerEvent& event) {
  Follow(event.position);
}

void JoystickWidget::OnPointerUp(bp::ui::PointerEvent&) {
  Release();
}

void JoystickWidget::Release() {
  if (auto* stick = Stick()) stick->SetGrabbed(false);
  Steer(bp::Vec2(0.0f));
}

void JoystickWidget::Follow(bp::Vec2 screenPoint) {
  const auto* base = GetComponent<bp::ui::RectTransform>();
  bp::Vec2 local{0.0f};
  if (!base || !base->Frame().ScreenToLocal(screenPoint, local)) return;
  // With a reach of 150, a point 90 units to the right gives 0.6 and one 300 away is cut to 1.
  // Beyond the rim only the direction counts: (150, 150) becomes about (0.71, 0.71), so a diagonal
  // pull steers at 0.71.
  bp::Vec2 share = local / reach;
  if (glm::length(share) > 1.0f) share = glm::normalize(share);
  Steer(share);
}

void JoystickWidget::Steer(bp::Vec2 share) {
  if (auto* handle = knob.Get()) handle->SetAnchoredPosition(share * reach);
  if (auto* stick = Stick()) stick->SetHorizontal(share.x);
}

}  // namespace content::scenes
