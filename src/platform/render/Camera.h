#pragma once
// The real camera: a lens at its object's transform, looking along the object's +Z.
// The main camera is the first active one whose object is tagged "MainCamera" (or, when
// none is tagged, the first active camera). Its image has the size of the render
// service's frame (540 × 1170 when there is no render service).
//
// Screen points are in pixels with the origin at the bottom left; their z is the distance
// in front of the camera along its forward axis, in world units.

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/render/Color.h"
#include "platform/render/Ray.h"

namespace bp {

enum class CameraClear {
  Sky,         // the render settings' gradient sky
  SolidColor,  // backgroundColor
};

struct PixelSize {
  int width = 540;
  int height = 1170;
  bool operator==(const PixelSize&) const = default;
};

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  static Camera* Main();

  // Lens.
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 500.0f;
  // Background.
  CameraClear clearFlags = CameraClear::Sky;
  Color backgroundColor = Color::Hex(0x3D6E9E);
  LayerMask cullingMask = LayerMask::All();
  // Shows the last view drawn instead of the scene: a still frame behind a panel while the
  // world goes on moving.
  bool holdsLastView = false;

  PixelSize Pixels() const;
  // Width over height, never divided by zero.
  float Aspect() const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  // Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
};

// View and projection of a left-handed world: camera space looks down +Z, depth maps to
// GL's [-1, 1]. Shared by the camera and the shadow map.
Mat4 LookFromPose(Vec3 position, Quat rotation);
Mat4 PerspectiveProjection(float verticalFovDegrees, float aspect, float nearClip, float farClip);
Mat4 OrthographicProjection(float halfWidth, float halfHeight, float nearClip, float farClip);

}  // namespace bp
