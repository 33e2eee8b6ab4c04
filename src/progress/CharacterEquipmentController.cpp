#include "progress/CharacterEquipmentController.h"

#include "platform/engine/Log.h"
#include "platform/render/Material.h"

namespace Character {

using Equippable::ItemKind;
using Equippable::ItemPtr;

void CharacterEquipmentController::ActivateEquipment(const ItemPtr& item) {
  if (!item) return;
  if (item->Kind() == ItemKind::ClothSet) {
    if (auto* body = CharacterMeshRenderer.Get()) {
      body->GetMaterial().SetTexture(bp::material_property::kMainTex, item->Texture);
    }
    return;
  }
  SetObjectsActive(item, true);
}

void CharacterEquipmentController::DeactivateEquipment(const ItemPtr& item) {
  if (!item) return;
  if (item->Kind() == ItemKind::ClothSet) {
    auto* body = CharacterMeshRenderer.Get();
    if (body && defaultClothes) {
      body->GetMaterial().SetTexture(bp::material_property::kMainTex, defaultClothes->Texture);
    }
    return;
  }
  SetObjectsActive(item, false);
}

void CharacterEquipmentController::ActivateDefaultClothes() {
  auto* body = CharacterMeshRenderer.Get();
  if (!body || !defaultClothes || !body->SharedMaterial()) return;
  body->SharedMaterial()->SetTexture(bp::material_property::kMainTex, defaultClothes->Texture);
}

EqiupmentObjectMap* CharacterEquipmentController::MapOf(const Equippable::EquippableBase& item) {
  switch (item.Kind()) {
    case ItemKind::Hair:
      return &hairs;
    case ItemKind::Shade:
      return &shades;
    case ItemKind::ClothSet:
      break;
  }
  return nullptr;
}

void CharacterEquipmentController::SetObjectsActive(const ItemPtr& item, bool active) {
  EqiupmentObjectMap* map = MapOf(*item);
  auto found = map->find(item);
  if (found == map->end()) {
    bp::Log::Warning("[CharacterEquipmentController] '{}' has no objects on model '{}'", item->Name,
                     Owner().Name());
    return;
  }
  for (const auto& object : found->second.data) {
    if (object) object->SetActive(active);
  }
}

}  // namespace Character
