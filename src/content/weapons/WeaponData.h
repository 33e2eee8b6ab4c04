#pragma once
// assets/data/weapons.json: the weapon catalogue in unlock order, its prices and each gun's
// look. Loading checks every field; a bad file throws DataError naming the file, the entry
// and the field.

#include <filesystem>
#include <memory>
#include <vector>

#include "content/weapons/GunLook.h"
#include "core/DataFile.h"
#include "progress/Weapon.h"

namespace content {

// The stored unlock flags hold this many weapons.
inline constexpr std::size_t kMaxWeapons = 22;

struct WeaponCatalog {
  std::vector<std::shared_ptr<const Weapon>> weapons;  // unlock order
  std::vector<std::shared_ptr<const Weapon>> tryable;
  std::vector<int> costs;      // by catalogue position
  std::vector<GunLook> looks;  // by catalogue position
};

WeaponCatalog LoadWeapons(const DataFile& file);
std::filesystem::path WeaponsFilePath();

}  // namespace content
