#pragma once
// Selectable: the base of the widgets a finger works (button, toggle, slider, input
// field). It tracks whether it is pressed (the pointer went down on it and is still over
// it) and shows that on its target graphic by a colour tint or on its object by a scale,
// and it can be the event system's selected element while it is interactable.
//
// Interactable means its own flag and every canvas group above it. A widget that is not
// interactable shows the disabled tint and ignores the pointer.

#include "platform/engine/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace bp::ui {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
 public:
  enum class Transition { None, ColorTint, Scale };
  struct ColorBlock {
    Color normal = kWhite;
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  void OnCreate() override;
  void OnFrame() override { ShowState(); }
  void OnDisable() override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsInteractable() const;
  bool IsPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }

  // The graphic tinted by the colour transition; the object's own graphic by default.
  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
  Graphic* TargetGraphic() const { return target_.Get(); }
  void SetTransition(Transition transition);
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  void SetPressedScale(float scale) { pressedScale_ = scale; }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  bool CanBeSelected() const override { return IsInteractable(); }
  void OnSelect() override {}
  void OnDeselect() override {}

 private:
  enum class State { Normal, Pressed, Disabled };
  State CurrentState() const;
  // Brings the feedback in line with the state; cheap when nothing changed.
  void ShowState();
  void Show(State state);

  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  Ref<Graphic> target_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  float pressedScale_ = 0.92f;
  State shown_ = State::Normal;
  // Asked every frame: the groups above are looked up again only after the hierarchy changed.
  mutable AncestorCache<CanvasGroup> groupsAbove_;
  Vec3 restScale_{1.0f};
};

}  // namespace bp::ui
