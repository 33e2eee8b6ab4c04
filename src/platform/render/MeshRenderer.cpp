#include "platform/render/MeshRenderer.h"

namespace bp {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr sharedMaterial)
    : mesh_(std::move(mesh)), shared_(std::move(sharedMaterial)) {}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  shared_ = std::move(material);
  instance_.reset();
}

Material& MeshRenderer::GetMaterial() {
  if (!instance_) {
    instance_ = shared_ ? std::make_unique<Material>(*shared_) : std::make_unique<Material>();
    instance_->SetName(instance_->Name() + " (Instance)");
  }
  return *instance_;
}

MeshRenderer& AddPrimitive(GameObject& object, PrimitiveShape shape, Color color) {
  return object.AddComponent<MeshRenderer>(
      PrimitiveMesh(shape), std::make_shared<Material>(object.Name(), ShaderKind::Lit, color));
}

}  // namespace bp
