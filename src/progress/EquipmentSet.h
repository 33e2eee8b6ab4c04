#pragma once
// What one character wears: a hair piece, shades and a clothes set, each possibly empty.

#include "progress/Equippable.h"

namespace Equippable {

struct EquipmentSet {
  HairPtr hair;
  ShadePtr shade;
  ClothSetPtr clothes;
};

}  // namespace Equippable
