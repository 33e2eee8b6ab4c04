/*
 * Caches one Rifle per weapon: Get returns the cached one or builds it from its template, while
 * HideAll and IsBuilt look only at what was built.
 */
#include "mechanics/GunRack.h"

#include <algorithm>

#include "mechanics/Rifle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

Rifle* GunRack::Get(const Weapon* weapon, bp::Transform& parent) {
  if (!weapon) return nullptr;
  // An entry whose reference is empty counts as not built and is made again.
  if (auto found = built_.find(weapon); found != built_.end() && found->second) {
    return found->second.Get();
  }
  const auto model = std::find_if(models.begin(), models.end(),
                                  [weapon](const Model& m) { return m.weapon == weapon; });
  if (model == models.end() || !model->build) return nullptr;
  bp::GameObject& gun =
      bp::Instantiate(model->build, parent.Position(), parent.Rotation(), &parent);
  // A new gun starts hidden, but a cached one comes back as it was left.
  gun.SetActive(false);
  auto* rifle = gun.GetComponent<Rifle>();
  built_[weapon] = rifle;
  return rifle;
}

void GunRack::HideAll() {
  for (const auto& [weapon, rifle] : built_) {
    if (auto* gun = rifle.Get()) gun->Owner().SetActive(false);
  }
}

bool GunRack::IsBuilt(const Weapon* weapon) const {
  const auto found = built_.find(weapon);
  return found != built_.end() && found->second;
}
