#pragma once
// An outfit of the catalogue: a data asset whose index is its catalogue position and the
// suffix of its saved progress keys.

#include <string>

#include "progress/EquipmentSet.h"

class Outfit {
 public:
  int index = 0;
  std::string nameKeyInLocalization;
  Equippable::EquipmentSet equipment;

  int Index() const { return index; }
};
