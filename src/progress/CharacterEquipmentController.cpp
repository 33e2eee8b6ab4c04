/*
 * Shows and hides equipment on one character model. Hair and shades go straight to their object
 * lists; a clothes set also changes the body texture, is remembered in wornClothes_ and makes
 * ShowBody work out again which body renderers are drawn. Activating an item does not take off the
 * previous one, so a caller that swaps items deactivates the old one first, as
 * EquipmentManager::ChangeGear does.
 */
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
    SetClothesShapesActive(item, true);
    wornClothes_ = item;
    ShowBody();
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
    SetClothesShapesActive(item, false);
    // Taking off a set that is not the worn one leaves the worn one's covered renderers hidden.
    if (wornClothes_ == item) wornClothes_ = nullptr;
    ShowBody();
    return;
  }
  SetObjectsActive(item, false);
}

void CharacterEquipmentController::ActivateDefaultClothes() {
  auto* body = CharacterMeshRenderer.Get();
  if (!body || !defaultClothes || !body->SharedMaterial()) return;
  body->SharedMaterial()->SetTexture(bp::material_property::kMainTex, defaultClothes->Texture);
}

void CharacterEquipmentController::SetBodyVisible(bool visible) {
  bodyVisible_ = visible;
  ShowBody();
}

void CharacterEquipmentController::ShowBody() {
  // Every renderer first follows bodyVisible_ and only then are the covered ones switched off, so
  // parts bared by a change of clothes come back.
  if (auto* body = CharacterMeshRenderer.Get()) body->SetEnabled(bodyVisible_);
  for (const auto& renderer : bodyRenderers) {
    if (renderer) renderer->SetEnabled(bodyVisible_);
  }
  const auto covered = coveredBody.find(wornClothes_);
  if (!wornClothes_ || covered == coveredBody.end()) return;
  for (const auto& renderer : covered->second) {
    if (renderer) renderer->SetEnabled(false);
  }
}

EqiupmentObjectMap* CharacterEquipmentController::MapOf(const Equippable::EquippableBase& item) {
  switch (item.Kind()) {
    case ItemKind::Hair:
      return &hairs;
    case ItemKind::Shade:
      return &shades;
    case ItemKind::ClothSet:
      return &clothes;
  }
  return nullptr;
}

void CharacterEquipmentController::SetClothesShapesActive(const ItemPtr& item, bool active) {
  // A set without an entry is normal, being only a texture; the check keeps it from reaching the
  // warning in SetObjectsActive.
  if (clothes.contains(item)) SetObjectsActive(item, active);
}

void CharacterEquipmentController::SetObjectsActive(const ItemPtr& item, bool active) {
  EqiupmentObjectMap* map = MapOf(*item);
  auto found = map->find(item);
  if (found == map->end()) {
    bp::Log::Warning("[CharacterEquipmentController] '{}' has no objects on model '{}'", item->Name,
                     Owner().Name());
    return;
  }
  EquipmentListStorage& list = found->second;
  if (active && list.build) {
    // The builder is cleared before it runs, so it runs once even if it returns no objects; a
    // moved-from std::function is not guaranteed to be empty. Taking off an item that was never
    // built builds nothing.
    const auto build = std::move(list.build);
    list.build = nullptr;
    list.data = build();
  }
  for (const auto& object : list.data) {
    if (object) object->SetActive(active);
  }
}

}  // namespace Character
