#pragma once
// Graphic: the base of everything the UI draws (images, texts). A graphic has a colour,
// a tint that widgets use for press feedback without touching the colour, and a flag
// that makes it a target of pointer hit tests. One graphic per object.

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace bp::ui {

// What the layout hands a graphic when it draws.
struct UiDrawContext {
  const UiFrame& frame;
  float alpha = 1.0f;  // of the canvas groups above
  UiRect clip = UiRect::Everything();
};

class Graphic : public Component {
 public:
  void OnCreate() override;

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha);
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // Appends this graphic's quads.
  virtual void Emit(const UiDrawContext& context, UiDrawList& list) = 0;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
  // Colour × tint, alpha × the groups' alpha.
  Color FinalColor(const UiDrawContext& context) const;
  // A quad over the element's rect, clipped and coloured; the caller adds the rest.
  UiQuad BaseQuad(const UiDrawContext& context) const;

 private:
  Color color_ = kWhite;
  Color tint_ = kWhite;
  bool raycastTarget_;
  BadValueReport report_;
};

}  // namespace bp::ui
