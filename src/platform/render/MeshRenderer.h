#pragma once
// Draws a mesh at its object's transform with a material.
//
// Materials: the shared material may be used by many renderers; editing it changes them
// all. GetMaterial() gives this renderer its own copy on first use (a material instance)
// and from then on draws with it, leaving the shared one untouched.

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace bp {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr sharedMaterial);

  const MeshPtr& GetMesh() const { return mesh_; }
  void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

  const MaterialPtr& SharedMaterial() const { return shared_; }
  // Also drops this renderer's own instance, so the new shared material shows.
  void SetSharedMaterial(MaterialPtr material);
  // This renderer's own material, copied from the shared one the first time.
  Material& GetMaterial();
  bool HasMaterialInstance() const { return instance_ != nullptr; }
  // What is drawn: the instance when there is one, else the shared material (may be null).
  const Material* DrawnMaterial() const { return instance_ ? instance_.get() : shared_.get(); }

  bool castShadows = true;

 private:
  MeshPtr mesh_;
  MaterialPtr shared_;
  std::unique_ptr<Material> instance_;
};

// Adds a renderer of a procedural shape with a fresh lit material of `color`.
MeshRenderer& AddPrimitive(GameObject& object, PrimitiveShape shape, Color color);

}  // namespace bp
