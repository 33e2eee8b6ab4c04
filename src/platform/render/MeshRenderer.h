#pragma once
// Draws a mesh at its object's transform with a material.
//
// Materials: the shared material may be used by many renderers; editing it changes them
// all. GetMaterial() gives this renderer its own copy on first use (a material instance)
// and from then on draws with it, leaving the shared one untouched.

#include <optional>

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
  // A mesh of its own; the renderer is then no longer drawn as a primitive.
  void SetMesh(MeshPtr mesh);
  // Drawn as this primitive, at the detail its size on screen needs.
  void SetPrimitive(PrimitiveShape shape);
  const std::optional<PrimitiveShape>& Primitive() const { return primitive_; }

  const MaterialPtr& SharedMaterial() const { return shared_; }
  // Also drops this renderer's own instance, so the new shared material shows.
  void SetSharedMaterial(MaterialPtr material);
  // This renderer's own material, copied from the shared one the first time.
  Material& GetMaterial();
  bool HasMaterialInstance() const { return instance_ != nullptr; }
  // What is drawn: the instance when there is one, else the shared material (may be null).
  const Material* DrawnMaterial() const { return instance_ ? instance_.get() : shared_.get(); }

  // Off for parts too small to give the shadow map more than a speck.
  bool castShadows = true;

 private:
  MeshPtr mesh_;
  std::optional<PrimitiveShape> primitive_;
  MaterialPtr shared_;
  std::unique_ptr<Material> instance_;
};

// Turns the renderer's shadow off when its mesh, as placed now, is smaller than a hand:
// it would leave a speck of a texel or two in the shadow map, yet cost a full draw there.
void DropShadowIfSmall(MeshRenderer& renderer);

// Adds a renderer of a procedural shape with a fresh lit material of `color`.
MeshRenderer& AddPrimitive(GameObject& object, PrimitiveShape shape, Color color);

}  // namespace bp
