/*
 * Keeps mesh data on the GPU between frames and streams the data that changes each frame.
 * UploadInstances fills one shared buffer before any batch is drawn; then, for each batch, the
 * caller binds the vertex array from MeshFor and calls BindInstances with that batch's first
 * index. EndFrame advances the frame counter that MeshFor stamps on entries, which is how unused
 * meshes are found and dropped.
 */
#include "platform/render/GlGeometry.h"

#include <cstddef>

namespace bp::gl {
namespace {

// These locations must match the shaders' inputs and stay consecutive, because MeshFor enables
// them in one loop from the first to the last.
constexpr GLuint kModelAttribute = 3;  // 3..6, one column each
constexpr GLuint kColorAttribute = 7;
constexpr GLuint kEmissionAttribute = 8;
constexpr GLuint kUvRectAttribute = 9;
// Ten seconds at 60 frames a second.
constexpr std::uint64_t kFramesKept = 600;

const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT: GL takes buffer offsets as pointers
}

void VertexAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, Offset(offset));
}

}  // namespace

Geometry::Geometry()
    : instances_(MakeBuffer()),
      ribbonArray_(MakeVertexArray()),
      ribbonVertices_(MakeBuffer()),
      ribbonIndices_(MakeBuffer()) {
  glBindVertexArray(ribbonArray_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, ribbonVertices_.Id());
  VertexAttribute(0, 3, sizeof(RibbonVertex), offsetof(RibbonVertex, position));
  VertexAttribute(1, 4, sizeof(RibbonVertex), offsetof(RibbonVertex, color));
  // The vertex array records this element buffer binding, so UploadRibbons only has to bind the
  // array to reach the index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ribbonIndices_.Id());
  glBindVertexArray(0);
}

// Buffers are filled only when the mesh id is new, so later changes to a mesh under the same id
// are not picked up. The reference holds until EndFrame drops the entry.
GpuMesh& Geometry::MeshFor(const Mesh& mesh) {
  auto [it, added] = meshes_.try_emplace(mesh.Id());
  it->second.lastFrame = frame_;
  GpuMesh& gpu = it->second.gpu;
  if (!added) return gpu;
  gpu.vertexArray = MakeVertexArray();
  gpu.vertices = MakeBuffer();
  gpu.indices = MakeBuffer();
  gpu.indexCount = static_cast<GLsizei>(mesh.Indices().size());
  glBindVertexArray(gpu.vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
               mesh.Vertices().data(), GL_STATIC_DRAW);
  VertexAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  VertexAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  VertexAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  // A divisor of 1 advances these attributes once per instance instead of once per vertex. Their
  // pointers are left to BindInstances, since they differ from batch to batch.
  for (GLuint a = kModelAttribute; a <= kUvRectAttribute; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  // Unbound so that a later element buffer binding cannot alter this mesh's array.
  glBindVertexArray(0);
  return gpu;
}

// Batches of 3 and 2 instances followed by a shadow batch of 4 give firsts of 0, 3 and 5. Empty
// batches get an entry too, so positions in the result keep matching positions in the lists.
std::vector<std::size_t> Geometry::UploadInstances(const std::vector<DrawBatch>& batches,
                                                   const std::vector<DrawBatch>& more) {
  std::vector<std::size_t> firsts;
  staging_.clear();
  for (const auto* list : {&batches, &more}) {
    for (const DrawBatch& batch : *list) {
      firsts.push_back(staging_.size());
      staging_.insert(staging_.end(), batch.instances.begin(), batch.instances.end());
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
  // Orphaned each frame so the driver need not wait for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(DrawInstance)),
               staging_.data(), GL_STREAM_DRAW);
  return firsts;
}

// Moving the attribute pointers stands in for a base instance, which GL 3.3 and GLES 3.0 draw
// calls lack. The pointers are stored in the bound vertex array, so the mesh's array must be bound
// first.
void Geometry::BindInstances(std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
  const std::size_t base = first * sizeof(DrawInstance);
  constexpr auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(DrawInstance, model) + column * sizeof(Vec4)));
  }
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                        Offset(base + offsetof(DrawInstance, color)));
  glVertexAttribPointer(kEmissionAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                        Offset(base + offsetof(DrawInstance, emission)));
  glVertexAttribPointer(kUvRectAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                        Offset(base + offsetof(DrawInstance, uvRect)));
}

GLsizei Geometry::UploadRibbons(const RibbonGeometry& ribbons) {
  glBindVertexArray(ribbonArray_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, ribbonVertices_.Id());
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(ribbons.vertices.size() * sizeof(RibbonVertex)),
               ribbons.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(ribbons.indices.size() * sizeof(std::uint32_t)),
               ribbons.indices.data(), GL_STREAM_DRAW);
  return static_cast<GLsizei>(ribbons.indices.size());
}

void Geometry::EndFrame() {
  ++frame_;
  // A mesh last used in frame N goes at the end of frame N + 600. Erasing it deletes its GL
  // objects, so the context must be current.
  std::erase_if(
      meshes_, [this](const auto& entry) { return frame_ - entry.second.lastFrame > kFramesKept; });
}

}  // namespace bp::gl
