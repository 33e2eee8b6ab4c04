/*
 * Stores what an image samples, its outline and its fill, then turns them into at most one quad
 * per Emit. Sprite and render texture share one slot, so setting either replaces the other.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace bp::ui {

void Image::SetSprite(std::uint32_t spriteId, Vec4 uv) {
  texture_ = {UiTextureKind::Sprite, spriteId};
  uv_ = uv;
}

void Image::SetRenderTexture(std::uint32_t renderTextureId, Vec4 uv) {
  texture_ = {UiTextureKind::RenderTexture, renderTextureId};
  uv_ = uv;
}

void Image::SetShape(UiShape shape, float cornerRadius) {
  shape_ = shape;
  radius_ = IsFinite(cornerRadius) ? std::max(cornerRadius, 0.0f) : 0.0f;
}

void Image::SetFillMethod(FillMethod method, int origin, bool clockwise) {
  fill_.method = method;
  fill_.origin = std::clamp(origin, 0, 3);
  fill_.clockwise = clockwise;
}

void Image::SetFillAmount(float amount) {
  if (!IsFinite(amount)) return;
  fill_.amount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Emit(const UiDrawContext& context, UiDrawList& list) {
  const Vec2 size = context.frame.rect.Size();
  // An empty fill draws nothing, but with FillMethod::None the amount is ignored.
  const bool filledAway = fill_.method != FillMethod::None && fill_.amount <= 0.0f;
  if (size.x <= 0.0f || size.y <= 0.0f || filledAway) return;
  UiQuad quad = BaseQuad(context);
  if (quad.color.a <= 0.0f) return;
  quad.uv = uv_;
  quad.texture = texture_;
  quad.shape = shape_;
  // Limited here because the size can change after SetShape: a radius of 30 on a 200 by 40 element
  // draws as 20, while radius_ stays 30.
  quad.radius = std::min(radius_, std::min(size.x, size.y) * 0.5f);
  quad.fill = fill_;
  list.quads.push_back(quad);
}

}  // namespace bp::ui
