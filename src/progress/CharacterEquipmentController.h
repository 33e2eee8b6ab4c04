#pragma once
// Lives on a character model and knows how the model shows each equipment item: hair and
// shades are objects of the model switched on and off, a clothes set is a texture on the
// body mesh.

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "progress/Equippable.h"

namespace Character {

// The objects of a model that make up one item. A model may leave them unmade: `build`
// makes them the first time the item is put on, so a wardrobe costs only what is worn.
struct EquipmentListStorage {
  std::vector<bp::Ref<bp::GameObject>> data;
  std::function<std::vector<bp::Ref<bp::GameObject>>()> build;
};

using EqiupmentObjectMap = std::map<Equippable::ItemPtr, EquipmentListStorage>;

class CharacterEquipmentController final : public bp::Component {
 public:
  // Editor data, set by the rig builder.
  bp::Ref<bp::MeshRenderer> CharacterMeshRenderer;
  // Every renderer of the body (the torso among them), hidden with the character.
  std::vector<bp::Ref<bp::MeshRenderer>> bodyRenderers;
  Equippable::ClothSetPtr defaultClothes;
  EqiupmentObjectMap hairs;
  EqiupmentObjectMap shades;
  // The shapes of a clothes set beyond its texture (sleeves, skirts); optional per set.
  EqiupmentObjectMap clothes;
  // Body renderers a clothes set hides wholly at every pose (thighs in trousers): not drawn
  // while it is worn, so they cost no triangles and cast no shadow.
  std::map<Equippable::ItemPtr, std::vector<bp::Ref<bp::MeshRenderer>>> coveredBody;

  // A clothes set textures this body's own material (and switches its shapes on); hair and
  // shades switch their objects on. No item does nothing.
  void ActivateEquipment(const Equippable::ItemPtr& item);
  // Clothes go back to the default clothes; hair and shades switch their objects off.
  void DeactivateEquipment(const Equippable::ItemPtr& item);
  // The default clothes on the shared body material, for every model that uses it.
  void ActivateDefaultClothes();
  // Shows or hides the body mesh and every body renderer the clothes leave bare; worn items
  // are left alone.
  void SetBodyVisible(bool visible);

 private:
  void ShowBody();
  EqiupmentObjectMap* MapOf(const Equippable::EquippableBase& item);
  void SetObjectsActive(const Equippable::ItemPtr& item, bool active);
  void SetClothesShapesActive(const Equippable::ItemPtr& item, bool active);

  Equippable::ItemPtr wornClothes_;
  bool bodyVisible_ = true;
};

}  // namespace Character
