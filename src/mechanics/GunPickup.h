#pragma once
// The gun lying at the hitting spot of a rifle round, in the look of the player's weapon.

#include "mechanics/GunRack.h"
#include "platform/engine/Component.h"

class GunPickup final : public bp::Component {
 public:
  // Shows `weapon`'s model and hides the others.
  void SetModel(const Weapon* weapon);
  // The model on show; null before SetModel.
  Rifle* ShownModel() const { return shown.Get(); }

  // Set with the scene: display-only models of every catalogue weapon.
  GunRack rifleModels;

 private:
  bp::Ref<Rifle> shown;
};
