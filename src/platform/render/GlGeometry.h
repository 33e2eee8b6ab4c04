#pragma once
// GPU copies of meshes and the per-frame streams: the instance buffer that every batch
// of the frame reads from at its own offset, and the ribbon buffer.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/GlHandle.h"
#include "platform/render/RenderFrame.h"

namespace bp::gl {

struct GpuMesh {
  VertexArray vertexArray;
  Buffer vertices;
  Buffer indices;
  GLsizei indexCount = 0;
};

class Geometry {
 public:
  Geometry();

  // The mesh's buffers, uploaded on first use.
  GpuMesh& MeshFor(const Mesh& mesh);
  // Uploads the instances of every batch of both lists; returns each batch's first
  // instance, those of `batches` first.
  std::vector<std::size_t> UploadInstances(const std::vector<DrawBatch>& batches,
                                           const std::vector<DrawBatch>& more);
  // Points the bound mesh's instance attributes at instance `first` of the upload.
  void BindInstances(std::size_t first);
  // Uploads the ribbons and binds their vertex array; returns the index count.
  GLsizei UploadRibbons(const RibbonGeometry& ribbons);
  // Forgets meshes not drawn for a while (their Mesh may be gone).
  void EndFrame();

 private:
  struct CachedMesh {
    GpuMesh gpu;
    std::uint64_t lastFrame = 0;
  };

  std::unordered_map<std::uint64_t, CachedMesh> meshes_;
  Buffer instances_;
  std::vector<DrawInstance> staging_;
  VertexArray ribbonArray_;
  Buffer ribbonVertices_;
  Buffer ribbonIndices_;
  std::uint64_t frame_ = 0;
};

}  // namespace bp::gl
