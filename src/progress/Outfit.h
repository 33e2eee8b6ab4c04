#pragma once
// An outfit of the catalogue: a data asset whose index is its catalogue position and the
// suffix of its saved progress keys. Its ID is a fixed GUID from the data file.

#include <string>

#include "progress/EquipmentSet.h"

class Outfit {
 public:
  std::string ID;
  int index = 0;
  // Shown until the translation table has the key.
  std::string displayName;
  std::string nameKeyInLocalization;
  Equippable::EquipmentSet equipment;

  const std::string& Name() const { return displayName; }
  int Index() const { return index; }
};
