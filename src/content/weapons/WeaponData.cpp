/*
 * Reads the weapon catalogue and refuses it at the first bad value. Each entry gives a weapon and
 * its look, appended together, and the prices come from a separate array afterwards. Position ties
 * the three lists: index i in weapons, looks and costs means the same gun, so entries must never
 * be skipped or reordered in just one of them.
 */
#include "content/weapons/WeaponData.h"

#include <set>

#include "content/maps/MapData.h"
#include "core/PlayableRanges.h"

namespace content {

namespace {

GunLook ReadLook(const DataEntry& entry) {
  GunLook look;
  if (!ParseGunFrame(entry.String("frame"), look.frame)) {
    entry.Fail("frame",
               "must be one of rifle, carbine, sniper, shotgun, pistol, blaster, bubble, minigun");
  }
  look.body = ColorField(entry, "body");
  look.trim = ColorField(entry, "trim");
  look.length = entry.Float("length");
  // Written as a negated range so that a NaN, which fails every comparison, is refused too. Both
  // ends are allowed.
  if (!(look.length >= 0.6f && look.length <= 1.6f)) {
    entry.Fail("length", "must be between 0.6 and 1.6");
  }
  look.scope = entry.Bool("scope");
  if (!ParseMagazine(entry.String("magazine"), look.magazine)) {
    entry.Fail("magazine", "must be one of none, box, drum");
  }
  look.barrels = entry.Int("barrels");
  if (look.barrels < 1 || look.barrels > 6) entry.Fail("barrels", "must be between 1 and 6");
  return look;
}

std::shared_ptr<Weapon> ReadWeapon(const DataEntry& entry) {
  auto weapon = std::make_shared<Weapon>();
  weapon->name = entry.String("name");
  if (weapon->name.empty()) entry.Fail("name", "must not be empty");
  weapon->icon = entry.String("icon");
  weapon->hasSpecialName = entry.Bool("hasSpecialName");
  weapon->nameKeyInLocalization = entry.String("nameKeyInLocalization");
  // An empty key is accepted as long as the flag is off.
  if (weapon->hasSpecialName && weapon->nameKeyInLocalization.empty()) {
    entry.Fail("nameKeyInLocalization", "must name a translation key when hasSpecialName is on");
  }
  return weapon;
}

}  // namespace

WeaponCatalog LoadWeapons(const DataFile& file) {
  const DataEntry root = file.Root();
  const std::vector<DataEntry> entries = root.Array("weapons", 1);
  // Checked before any entry is read, so an oversized file is reported for its count first.
  if (entries.size() > kMaxWeapons) {
    root.Fail("weapons", "holds " + std::to_string(entries.size()) +
                             " weapons; at most 22 fit "
                             "the saved unlocks");
  }
  WeaponCatalog catalog;
  std::set<std::string> names;
  for (const DataEntry& entry : entries) {
    auto weapon = ReadWeapon(entry);
    // insert() reports false when the name is already in the set, so the later of two equal names
    // is the one reported.
    if (!names.insert(weapon->name).second) {
      entry.Fail("name", "repeats \"" + weapon->name + "\" of another weapon");
    }
    catalog.looks.push_back(ReadLook(entry.Object("look")));
    // The tryable list shares the weapon object with the main list, so a lookup by address works
    // for both. It must be filled before the move below empties `weapon`.
    if (entry.Bool("tryable")) catalog.tryable.push_back(weapon);
    catalog.weapons.push_back(std::move(weapon));
  }
  const std::vector<DataEntry> costs = root.Array("costs");
  // Prices carry no weapon name and are matched by order alone, so a missing or extra one would
  // leave a gun without a price or a price without a gun.
  if (costs.size() != entries.size()) {
    root.Fail("costs", "holds " + std::to_string(costs.size()) + " prices for " +
                           std::to_string(entries.size()) + " weapons");
  }
  for (const DataEntry& cost : costs) {
    // Zero is a valid price, and so is kMostMoney itself.
    const int price = cost.AsInt();
    if (price < 0) cost.Fail("", "is a price below 0");
    if (price > kMostMoney) cost.Fail("", "is a price above " + std::to_string(kMostMoney));
    catalog.costs.push_back(price);
  }
  return catalog;
}

std::filesystem::path WeaponsFilePath() {
  return AssetsFolder() / "data" / "weapons.json";
}

}  // namespace content
