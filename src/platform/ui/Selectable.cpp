/*
 * Derives one state from the pointer flags and interactability and shows it as a tint or a scale.
 * Events and the per-frame call go through ShowState, which calls Show only when the state differs
 * from shown_. That field must hold the state last applied, because Show saves or restores the
 * scale by comparing with it.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/ui/CanvasGroup.h"

namespace bp::ui {

void Selectable::OnCreate() {
  Owner().SetLayer(Layers::kUI);
  // Keeps a target that was set before creation.
  if (!target_) target_ = GetComponent<Graphic>();
  ShowState();
}

void Selectable::OnDisable() {
  // Forgets the press, so enabling the widget again does not show it held down.
  pointerDown_ = pointerInside_ = false;
  Show(State::Normal);
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && GroupStateOf(Owner(), groupsAbove_).interactable;
}

void Selectable::SetTransition(Transition transition) {
  // Undoes the old transition's look while it is still the current one; otherwise a pressed scale
  // would stay after switching to a tint.
  Show(State::Normal);
  transition_ = transition;
  ShowState();
}

void Selectable::OnPointerDown(PointerEvent&) {
  pointerDown_ = true;
  ShowState();
}

void Selectable::OnPointerUp(PointerEvent&) {
  pointerDown_ = false;
  ShowState();
}

void Selectable::OnPointerEnter(PointerEvent&) {
  pointerInside_ = true;
  ShowState();
}

void Selectable::OnPointerExit(PointerEvent&) {
  pointerInside_ = false;
  ShowState();
}

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  return IsPressed() ? State::Pressed : State::Normal;
}

void Selectable::ShowState() {
  const State state = CurrentState();
  if (state != shown_) Show(state);
}

void Selectable::Show(State state) {
  Transform& transform = Owner().GetTransform();
  if (transition_ == Transition::Scale) {
    // The rest scale is taken when a press begins, so tweens between presses are kept.
    if (state == State::Pressed && shown_ != State::Pressed) {
      restScale_ = transform.LocalScale();
      transform.SetLocalScale(restScale_ * pressedScale_);
    } else if (state != State::Pressed && shown_ == State::Pressed) {
      // Returns to the saved scale, so a scale set during the press is overwritten.
      transform.SetLocalScale(restScale_);
    }
  }
  if (transition_ == Transition::ColorTint) {
    if (Graphic* graphic = target_.Get()) {
      graphic->SetTint(state == State::Pressed    ? colors_.pressed
                       : state == State::Disabled ? colors_.disabled
                                                  : colors_.normal);
    }
  }
  shown_ = state;
}

}  // namespace bp::ui
