#pragma once
// Lives on a character model and knows how the model shows each equipment item: hair and
// shades are objects of the model switched on and off, a clothes set is a texture on the
// body mesh.

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "progress/Equippable.h"

namespace Character {

// The objects of a model that make up one item.
struct EquipmentListStorage {
  std::vector<bp::Ref<bp::GameObject>> data;
};

using EqiupmentObjectMap = std::map<Equippable::ItemPtr, EquipmentListStorage>;

class CharacterEquipmentController final : public bp::Component {
 public:
  // Editor data, set by the rig builder.
  bp::Ref<bp::MeshRenderer> CharacterMeshRenderer;
  Equippable::ClothSetPtr defaultClothes;
  EqiupmentObjectMap hairs;
  EqiupmentObjectMap shades;

  // A clothes set textures this body's own material; hair and shades switch their objects
  // on. No item does nothing.
  void ActivateEquipment(const Equippable::ItemPtr& item);
  // Clothes go back to the default clothes; hair and shades switch their objects off.
  void DeactivateEquipment(const Equippable::ItemPtr& item);
  // The default clothes on the shared body material, for every model that uses it.
  void ActivateDefaultClothes();

 private:
  EqiupmentObjectMap* MapOf(const Equippable::EquippableBase& item);
  void SetObjectsActive(const Equippable::ItemPtr& item, bool active);
};

}  // namespace Character
