/*
 * Keeps colours within range and prepares the quad data that derived graphics complete in Emit.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"

namespace bp::ui {

void Graphic::OnCreate() {
  Owner().SetLayer(Layers::kUI);
}

// Channels are checked one by one, with the current channel as the fallback, so one bad number
// does not discard the other three.
void Graphic::SetColor(Color color) {
  for (int i = 0; i < 4; ++i) {
    color[i] = glm::clamp(
        report_.Finite(color[i], color_[i], Owner().Name(), "colour is not a number"), 0.0f, 1.0f);
  }
  color_ = color;
}

void Graphic::SetAlpha(float alpha) {
  SetColor(Color(color_.r, color_.g, color_.b, alpha));
}

Color Graphic::FinalColor(const UiDrawContext& context) const {
  Color color = color_ * tint_;
  // Group alpha fades only the alpha channel: 0.8 under a group alpha of 0.5, with a white tint,
  // gives 0.4.
  color.a *= context.alpha;
  return color;
}

UiQuad Graphic::BaseQuad(const UiDrawContext& context) const {
  UiQuad quad;
  quad.corners = context.frame.ScreenCorners();
  quad.color = FinalColor(context);
  quad.localSize = context.frame.rect.Size();
  quad.clip = context.clip;
  return quad;
}

}  // namespace bp::ui
