#pragma once
// A weapon of the catalogue: a data asset that changes the look of the shooters' gun.

#include <string>

class Weapon {
 public:
  // Display name. Weapons with a localized special name join with the localization.
  std::string name;

  const std::string& Name() const { return name; }
  // Position in the catalogue's weapons, or -1 when absent (or no catalogue exists).
  int Index() const;
};
