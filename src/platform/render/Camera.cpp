/*
 * Finds the main camera and converts points between world, viewport and screen space. Screen
 * conversions scale by the frame size and go through the viewport ones, which use the view and
 * projection matrices built here. The matrices are computed anew on each call, so changes to the
 * lens or transform take effect at once; only the choice of main camera is cached.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/render/RenderService.h"

namespace bp {

Mat4 LookFromPose(Vec3 position, Quat rotation) {
  // Scale is fixed at 1, so scaling the camera's object does not distort the view.
  return glm::inverse(Compose(position, rotation, Vec3{1.0f}));
}

Mat4 PerspectiveProjection(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
  const float fov = std::clamp(verticalFovDegrees, 1.0f, 179.0f) * kDegToRad;
  nearClip = std::max(nearClip, 1e-4f);
  // Needs the near plane already clamped. The far plane stays beyond it: near 0.3 with far 0 gives
  // 0.3003, which avoids a division by zero depth range.
  farClip = std::max(farClip, nearClip * 1.001f);
  return glm::perspectiveLH_NO(fov, std::max(aspect, 1e-4f), nearClip, farClip);
}

Mat4 OrthographicProjection(float halfWidth, float halfHeight, float nearClip, float farClip) {
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

namespace {

Camera* FindMain() {
  Camera* first = nullptr;
  for (Camera* camera : FindAll<Camera>()) {
    if (!camera->Enabled()) continue;
    // A tagged camera ends the search; an untagged one is only remembered as the fallback.
    if (camera->Owner().CompareTag(Camera::kMainCameraTag)) return camera;
    if (!first) first = camera;
  }
  return first;
}

// Asked for by every world-anchored label every frame; found again only after something
// that could change the answer.
struct MainCache {
  std::uint64_t generation = 0;
  Ref<Camera> camera;
};
MainCache mainCache;

}  // namespace

Camera* Camera::Main() {
  if (!Engine::Exists()) return nullptr;
  const std::uint64_t generation = Engine::Get().Lookups().Generation();
  // A null result is cached too, so a scene without a camera is not searched again until the
  // generation changes.
  if (mainCache.generation != generation) mainCache = {generation, FindMain()};
  return mainCache.camera.Get();
}

PixelSize Camera::Pixels() const {
  if (Engine::Exists()) {
    if (const auto* service = Engine::Get().Service<RenderService>()) return service->FrameSize();
  }
  return {};
}

float Camera::Aspect() const {
  const PixelSize size = Pixels();
  return static_cast<float>(std::max(size.width, 1)) / static_cast<float>(std::max(size.height, 1));
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  return LookFromPose(t.Position(), t.Rotation());
}

Mat4 Camera::ProjectionMatrix() const {
  return PerspectiveProjection(fieldOfView, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = ProjectionMatrix() * view;
  // For this projection w is the depth in front of the camera, so a point level with the camera
  // has no image and gets the centre. Points behind it keep their negative z, by which callers can
  // tell them apart.
  if (std::abs(clip.w) < 1e-6f) return {0.5f, 0.5f, view.z};
  const Vec3 ndc = Vec3(clip) / clip.w;
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // The point at depth z on the ray through the viewport point.
  const Vec4 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, 1.0f, 1.0f};
  // Unprojects the matching point on the far plane; dividing by w then gives its camera-space
  // position.
  Vec4 view = glm::inverse(ProjectionMatrix()) * ndc;
  view /= view.w;
  const Vec3 onFarPlane = Vec3(view);
  // Rays start at the camera's origin, so scaling by the ratio of depths slides the point along
  // its ray: depth 10 with the far plane at 500 scales it by 0.02.
  const Vec3 atDepth = onFarPlane * (viewport.z / onFarPlane.z);
  return GetTransform().Position() + GetTransform().Rotation() * atDepth;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const PixelSize size = Pixels();
  const Vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(size.width), v.y * static_cast<float>(size.height), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const PixelSize size = Pixels();
  return ViewportToWorldPoint({screen.x / static_cast<float>(std::max(size.width, 1)),
                               screen.y / static_cast<float>(std::max(size.height, 1)), screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // The ray starts on the near plane, not at the camera. The second point lies one unit deeper on
  // the same line and only sets the direction.
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  const Vec3 further = ScreenToWorldPoint({screen, nearClip + 1.0f});
  return {origin, glm::normalize(further - origin)};
}

}  // namespace bp
