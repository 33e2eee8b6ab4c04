#pragma once
// What a backend draws in one frame, already gathered from the scene: the view, the sun
// and its shadow projection, the environment, the colour grading, the meshes grouped into
// instanced batches (one batch per mesh, texture, shader and blend state), the shadow
// casters in batches of their own (one per mesh: the map needs no colours) and the
// camera-facing ribbons of lines and trails. Each pass holds only what it can see.

#include <cstdint>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSettings.h"

namespace bp {

struct DrawInstance {
  Mat4 model{1.0f};
  Vec4 color{1.0f};
  Vec4 emission{0.0f};
  Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the texture's region of the batch's atlas
};

struct DrawBatch {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;  // null samples white; never a region, but its atlas
  ShaderKind shader = ShaderKind::Lit;
  bool transparent = false;
  std::vector<DrawInstance> instances;
};

struct RibbonVertex {
  Vec3 position;
  Vec4 color;
};

struct RibbonGeometry {
  std::vector<RibbonVertex> vertices;
  std::vector<std::uint32_t> indices;

  bool Empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

struct FrameView {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 position{0.0f};
  CameraClear clear = CameraClear::Sky;
  Color background = Color::Black();
};

// Texels a side of the sun's shadow map at full scale.
inline constexpr int kShadowMapTexels = 2048;

struct FrameSun {
  bool enabled = false;
  Vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color color = Color::White();
  float intensity = 1.0f;
  float shadowStrength = 0.0f;
  Mat4 shadowViewProjection{1.0f};
  int mapSize = kShadowMapTexels;  // of this frame
};

struct RenderFrame {
  int width = 0;
  int height = 0;
  // The 3D scene's share of the width and height; the UI always has the whole.
  float sceneScale = 1.0f;
  bool hasCamera = false;
  FrameView view;
  FrameSun sun;
  RenderSettings environment;
  ColorAdjustments grading;
  std::vector<DrawBatch> batches;
  std::vector<DrawBatch> shadowBatches;
  RibbonGeometry ribbons;
};

struct RenderStats {
  int drawCalls = 0;
  int batches = 0;
  int instances = 0;
  std::int64_t triangles = 0;        // of both passes
  std::int64_t shadowTriangles = 0;  // of them, the shadow map's
  int uiQuads = 0;
  bool shadowMapDrawn = false;  // false also when the map was kept from an earlier frame
};

}  // namespace bp
