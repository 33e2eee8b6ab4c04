/*
 * Maps a crosshair position from the reference layout to screen pixels and then into the world
 * through the main camera. Without a crosshair the screen's centre is used.
 */
#include "mechanics/AimPoint.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Aim {

bp::Vec3 UnderTheCrosshair(const bp::ui::RectTransform* crosshair, bp::Vec2 offset, float depth,
                           bp::Vec3 fallback) {
  const bp::Camera* camera = bp::Camera::Main();
  if (!camera) return fallback;
  const bp::PixelSize pixels = camera->Pixels();
  const bp::Vec2 anchored = crosshair ? crosshair->AnchoredPosition() : bp::Vec2(0.0f);
  // Each axis scales by itself: on a 540 by 1170 screen both factors are about 0.48, and a centred
  // crosshair lands on (270, 585).
  const float widthFactor = static_cast<float>(pixels.width) / kReferenceWidth;
  const float heightFactor = static_cast<float>(pixels.height) / kReferenceHeight;
  const bp::Vec3 screen{widthFactor * (offset.x + kReferenceWidth / 2.0f + anchored.x),
                        heightFactor * (offset.y + kReferenceHeight / 2.0f + anchored.y), depth};
  return camera->ScreenToWorldPoint(screen);
}

}  // namespace Aim
