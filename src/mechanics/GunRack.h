#pragma once
// Gun models by weapon, each built the first time it is asked for and kept hidden under
// its owner until shown. A character carries 22 guns but fires one: building them all at
// every round's load would cost far more than the round uses.

#include <map>
#include <vector>

#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"

class Rifle;
class Weapon;
namespace bp {
class Transform;
}

class GunRack {
 public:
  struct Model {
    const Weapon* weapon = nullptr;
    bp::Template build;
  };

  // The gun model of `weapon` under `parent`, built now if it was not; null for no weapon or
  // one without a model.
  Rifle* Get(const Weapon* weapon, bp::Transform& parent);
  // Hides every model built so far.
  void HideAll();
  bool IsBuilt(const Weapon* weapon) const;

  std::vector<Model> models;

 private:
  std::map<const Weapon*, bp::Ref<Rifle>> built_;
};
