/*
 * Chooses what a renderer draws: a mesh of its own or a primitive, with a shared material or a
 * private copy. The setters keep each pair in step by resetting whatever the new value replaces.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace bp {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr sharedMaterial)
    : mesh_(std::move(mesh)), shared_(std::move(sharedMaterial)) {}

void MeshRenderer::SetMesh(MeshPtr mesh) {
  mesh_ = std::move(mesh);
  primitive_.reset();
}

void MeshRenderer::SetPrimitive(PrimitiveShape shape) {
  mesh_ = PrimitiveMesh(shape);
  primitive_ = shape;
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  shared_ = std::move(material);
  instance_.reset();
}

Material& MeshRenderer::GetMaterial() {
  if (!instance_) {
    // The copy is taken once, so later edits to the shared material do not reach it. With no
    // shared material, a default one is made.
    instance_ = shared_ ? std::make_unique<Material>(*shared_) : std::make_unique<Material>();
    instance_->SetName(instance_->Name() + " (Instance)");
  }
  return *instance_;
}

void DropShadowIfSmall(MeshRenderer& renderer) {
  constexpr float kSmallestCaster = 0.2f;  // metres across, at its largest
  if (!renderer.GetMesh()) return;
  const Mat4 model = renderer.GetTransform().LocalToWorld();
  const Vec3 size = renderer.GetMesh()->LocalBounds().Size();
  // The lengths of the matrix columns are the scales along each axis: a mesh 1 wide at scale 0.15
  // measures 0.15 and casts no shadow.
  const float largest =
      std::max({glm::length(Vec3(model[0])) * size.x, glm::length(Vec3(model[1])) * size.y,
                glm::length(Vec3(model[2])) * size.z});
  renderer.castShadows = largest >= kSmallestCaster;
}

MeshRenderer& AddPrimitive(GameObject& object, PrimitiveShape shape, Color color) {
  auto& renderer = object.AddComponent<MeshRenderer>(
      nullptr, std::make_shared<Material>(object.Name(), ShaderKind::Lit, color));
  renderer.SetPrimitive(shape);
  return renderer;
}

}  // namespace bp
