#pragma once
// Dresses a character from equipment sets: keeps what is worn and tells the model's
// CharacterEquipmentController what to put on and take off.

#include "platform/engine/Component.h"
#include "progress/EquipmentSet.h"

namespace Character {
class CharacterEquipmentController;
}  // namespace Character

namespace Equippable {

class EquipmentManager final : public bp::Component {
 public:
  void OnCreate() override;

  // Worn items; setting one takes the old item off and puts the new one on.
  const HairPtr& Hair() const { return hair_; }
  const ShadePtr& Shade() const { return shade_; }
  const ClothSetPtr& Clothes() const { return clothes_; }
  void SetHair(HairPtr hair);
  void SetShade(ShadePtr shade);
  void SetClothes(ClothSetPtr clothes);

  // Hair, then shades, then clothes; an empty slot of the set takes the worn item off.
  void Equip(const EquipmentSet& set);
  // Puts one item into the slot of its kind.
  void Equip(const ItemPtr& item);
  void RemoveAllGear();
  // Hidden: the whole body is hidden and the worn items are taken off; shown: all back on.
  void SetCharacterVisible(bool visible);
  void ChangeGear(const ItemPtr& oldItem, const ItemPtr& newItem);

  Character::CharacterEquipmentController* EquipmentController();

 private:
  HairPtr hair_;
  ShadePtr shade_;
  ClothSetPtr clothes_;
  bp::Ref<Character::CharacterEquipmentController> equipmentController_;
};

}  // namespace Equippable
