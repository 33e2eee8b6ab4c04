#pragma once
// Gathers a RenderFrame from the loaded scenes: the main camera's view, the first active
// sun and post-processing volume, every active mesh renderer and particle system grouped
// into instanced batches, and the lines and trails as ribbons.

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/render/RenderFrame.h"

namespace bp {

class MeshRenderer;
class ParticleSystem;
class Sun;

class FrameBuilder {
 public:
  static constexpr int kShadowMapSize = 2048;

  // False when the scene has no camera (the frame then holds only the clear).
  bool Build(RenderFrame& frame, const RenderSettings& settings, PixelSize size);

 private:
  using BatchKey = std::tuple<std::uint64_t, std::uint64_t, ShaderKind, bool, bool>;

  DrawBatch& BatchFor(RenderFrame& frame, const Mesh& mesh, const Texture* texture,
                      ShaderKind shader, bool transparent, bool castShadows);
  void AddMeshes(RenderFrame& frame, const Camera& camera);
  void AddParticles(RenderFrame& frame, const Camera& camera);
  static void AddRibbons(RenderFrame& frame, const Camera& camera);
  static void SortTransparent(RenderFrame& frame);

  std::map<BatchKey, std::size_t> batchIndex_;
};

// The sun's view-projection for a shadow map of `mapSize` texels covering `distance`
// metres in front of the camera; texel-snapped so shadows do not crawl as the camera moves.
Mat4 ShadowViewProjection(Vec3 lightDirection, Vec3 cameraPosition, Vec3 cameraForward,
                          float distance, int mapSize);

}  // namespace bp
