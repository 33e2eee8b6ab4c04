/*
 * Keeps one worn item per slot and passes each change to the model's controller as a swap: old
 * item off, new item on, then the slot is updated. Without a controller the slots still record the
 * items, but nothing on the model changes. Hiding and showing the character use the same swap with
 * null on one side and leave the slots alone.
 */
#include "progress/EquipmentManager.h"

#include "progress/CharacterEquipmentController.h"

namespace Equippable {

void EquipmentManager::OnCreate() {
  EquipmentController();
}

Character::CharacterEquipmentController* EquipmentManager::EquipmentController() {
  // A lookup that finds nothing is repeated on the next call.
  if (!equipmentController_) {
    equipmentController_ = GetComponentInChildren<Character::CharacterEquipmentController>(true);
  }
  return equipmentController_.Get();
}

void EquipmentManager::SetHair(HairPtr hair) {
  // The swap needs the old item, so the slot is overwritten only afterwards. Setting the same
  // piece again switches it off and back on.
  ChangeGear(hair_, hair);
  hair_ = std::move(hair);
}

void EquipmentManager::SetShade(ShadePtr shade) {
  ChangeGear(shade_, shade);
  shade_ = std::move(shade);
}

void EquipmentManager::SetClothes(ClothSetPtr clothes) {
  ChangeGear(clothes_, clothes);
  clothes_ = std::move(clothes);
}

void EquipmentManager::Equip(const EquipmentSet& set) {
  SetHair(set.hair);
  SetShade(set.shade);
  SetClothes(set.clothes);
}

void EquipmentManager::Equip(const ItemPtr& item) {
  if (!item) return;
  switch (item->Kind()) {
    case ItemKind::Hair:
      // The cast is unchecked and relies on Kind() naming the item's real class, which each final
      // item class ensures.
      SetHair(std::static_pointer_cast<const Equippable::Hair>(item));
      return;
    case ItemKind::Shade:
      SetShade(std::static_pointer_cast<const Equippable::Shade>(item));
      return;
    case ItemKind::ClothSet:
      SetClothes(std::static_pointer_cast<const ClothSet>(item));
      return;
  }
}

void EquipmentManager::RemoveAllGear() {
  Equip(EquipmentSet{});
}

void EquipmentManager::SetCharacterVisible(bool visible) {
  auto* controller = EquipmentController();
  if (!controller) return;
  // The clothes' shapes are part of the figure, so they go with the body.
  for (const ItemPtr& item : {ItemPtr(hair_), ItemPtr(shade_), ItemPtr(clothes_)}) {
    // The slots remember what to put back on; an empty one passes null, which the controller
    // ignores.
    if (visible) {
      ChangeGear(nullptr, item);
    } else {
      ChangeGear(item, nullptr);
    }
  }
  controller->SetBodyVisible(visible);
}

void EquipmentManager::ChangeGear(const ItemPtr& oldItem, const ItemPtr& newItem) {
  auto* controller = EquipmentController();
  if (!controller) return;
  controller->DeactivateEquipment(oldItem);
  controller->ActivateEquipment(newItem);
}

}  // namespace Equippable
