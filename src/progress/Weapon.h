#pragma once
// A weapon of the catalogue: a data asset that changes the look of the shooters' gun.
// Its place in the catalogue gives its index and its cost.

#include <string>

#include "progress/IUnlockable.h"

class Weapon final : public IUnlockable {
 public:
  // Display name when there is no special name.
  std::string name;
  // The picture shown in the shop and the reward popups.
  std::string icon;
  // A special name is the translation of nameKeyInLocalization.
  bool hasSpecialName = false;
  std::string nameKeyInLocalization;

  // The special name reads the translation table once it exists; until then its key.
  std::string Name() const override { return hasSpecialName ? nameKeyInLocalization : name; }
  std::string Icon() const override { return icon; }
  // Position in the catalogue's weapons, or -1 when absent (or no catalogue exists).
  int Index() const override;
  // The catalogue's price; 0 outside the catalogue.
  int Cost() const;
  // A locked weapon goes to the reward popup; an owned one is ignored.
  void OnCollected() const override;
};
