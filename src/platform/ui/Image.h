#pragma once
// Image: a sprite, a render texture (a raw image) or a plain generated shape, tinted by
// its colour and optionally filled part-way (progress bars, timers, wipes).

#include "platform/ui/Graphic.h"

namespace bp::ui {

class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}

  // What is sampled: nothing (a flat colour), a sprite or a render texture; `uv` picks a
  // part of it (u0, v0 at the bottom left).
  void SetSprite(std::uint32_t spriteId, Vec4 uv = {0.0f, 0.0f, 1.0f, 1.0f});
  void SetRenderTexture(std::uint32_t renderTextureId, Vec4 uv = {0.0f, 0.0f, 1.0f, 1.0f});
  void ClearTexture() { texture_ = {}; }
  const UiTexture& Texture() const { return texture_; }

  // The outline, in the element's own units; the radius is clamped to half the short side.
  void SetShape(UiShape shape, float cornerRadius = 0.0f);
  UiShape Shape() const { return shape_; }
  float CornerRadius() const { return radius_; }

  void SetFillMethod(FillMethod method, int origin = 0, bool clockwise = true);
  const UiFill& Fill() const { return fill_; }
  float FillAmount() const { return fill_.amount; }
  // Clamped to 0..1; NaN keeps the old amount.
  void SetFillAmount(float amount);

  void Emit(const UiDrawContext& context, UiDrawList& list) override;

 private:
  UiTexture texture_;
  Vec4 uv_{0.0f, 0.0f, 1.0f, 1.0f};
  UiShape shape_ = UiShape::Rectangle;
  float radius_ = 0.0f;
  UiFill fill_;
};

}  // namespace bp::ui
