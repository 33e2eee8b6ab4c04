#pragma once
// A weapon of the catalogue: a data asset that changes the look of the shooters' gun.
// Its place in the catalogue gives its index and its cost.

#include <string>

class Weapon {
 public:
  // Display name when there is no special name.
  std::string name;
  // The picture shown in the shop and the reward popups.
  std::string icon;
  // A special name is the translation of nameKeyInLocalization.
  bool hasSpecialName = false;
  std::string nameKeyInLocalization;

  // The special name reads the translation table once it exists; until then its key.
  const std::string& Name() const { return hasSpecialName ? nameKeyInLocalization : name; }
  const std::string& Icon() const { return icon; }
  // Position in the catalogue's weapons, or -1 when absent (or no catalogue exists).
  int Index() const;
  // The catalogue's price; 0 outside the catalogue.
  int Cost() const;
};
