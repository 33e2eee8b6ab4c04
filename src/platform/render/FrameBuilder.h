#pragma once
// Gathers a RenderFrame from the loaded scenes: the main camera's view, the first active
// sun and post-processing volume, every active mesh renderer and particle system grouped
// into instanced batches, the shadow casters, and the lines and trails as ribbons. Each
// pass gets only what its frustum holds; primitives take the detail their size on screen
// (or in the shadow map) needs.

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "platform/render/PrimitiveDetail.h"
#include "platform/render/RenderFrame.h"

namespace bp {

class MeshRenderer;
class ParticleSystem;
class Sun;

class FrameBuilder {
 public:
  static constexpr int kShadowMapSize = kShadowMapTexels;
  // A scene drawn at three quarters of the frame or less gets a map of half the texels a
  // side, which keeps them about as large as its pixels.
  static int ShadowMapSize(float sceneScale);

  // False when the scene has no camera (the frame then holds only the clear). Round shapes
  // get the detail the scene's pixels need: fewer when it is drawn at `sceneScale`.
  bool Build(RenderFrame& frame, const RenderSettings& settings, PixelSize size,
             float sceneScale = 1.0f);

 private:
  using BatchKey = std::tuple<std::uint64_t, std::uint64_t, ShaderKind, bool>;

  DrawBatch& BatchFor(RenderFrame& frame, const Mesh& mesh, const Texture* texture,
                      ShaderKind shader, bool transparent);
  DrawBatch& ShadowBatchFor(RenderFrame& frame, const Mesh& mesh);
  // The renderer's mesh, or its primitive at the detail of its curves `pixelsPerUnit` large
  // (a rounded box's edges each as large as `edgePixels` says).
  const Mesh& MeshFor(const MeshRenderer& renderer, const Mat4& model, float pixelsPerUnit,
                      const SegmentPixels& edgePixels);
  void AddMeshes(RenderFrame& frame, const Camera& camera, float shadowTexelsPerUnit);
  void AddParticles(RenderFrame& frame, const Camera& camera);
  static void AddRibbons(RenderFrame& frame, const Camera& camera);
  static void SortTransparent(RenderFrame& frame);

  std::map<BatchKey, std::size_t> batchIndex_;
  std::map<std::uint64_t, std::size_t> shadowIndex_;
  // The primitives' meshes by shape and detail, looked up once.
  std::map<std::pair<PrimitiveShape, int>, MeshPtr> details_;
};

// The sun's view-projection for a shadow map of `mapSize` texels covering `distance`
// metres in front of the camera; texel-snapped so shadows do not crawl as the camera moves.
Mat4 ShadowViewProjection(Vec3 lightDirection, Vec3 cameraPosition, Vec3 cameraForward,
                          float distance, int mapSize);

}  // namespace bp
