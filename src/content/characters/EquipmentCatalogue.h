#pragma once
// Every hair style, pair of shades and clothes set a character can wear, with the
// primitives that show each on the rig. Built once; the items are the shared equipment
// items the EquipmentManager puts on and takes off.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/characters/Piece.h"
#include "progress/Equippable.h"

namespace content {

template <typename Item>
struct StyledItem {
  std::shared_ptr<const Item> item;
  std::vector<Piece> pieces;  // shown while worn
};

struct EquipmentCatalogue {
  std::vector<StyledItem<Equippable::Hair>> hairs;
  std::vector<StyledItem<Equippable::Shade>> shades;
  // A clothes set's texture goes on the torso; its pieces (sleeves, legs, extras) show.
  std::vector<StyledItem<Equippable::ClothSet>> clothes;
  // Worn when no clothes set is: a plain white tee over the body's shorts.
  Equippable::ClothSetPtr defaultClothes;
  // What the AI players wear on football levels instead of their clothes.
  std::vector<StyledItem<Equippable::ClothSet>> footballKits;
};

const EquipmentCatalogue& Catalogue();

// The parts of the catalogue, one file each.
std::vector<StyledItem<Equippable::Hair>> MakeHairStyles();
std::vector<StyledItem<Equippable::Shade>> MakeShades();
std::vector<StyledItem<Equippable::ClothSet>> MakeClothesSets();
Equippable::ClothSetPtr MakeDefaultClothes();
std::vector<StyledItem<Equippable::ClothSet>> MakeFootballKits();

// The same GUID for the same name in every run, so that what refers to an item by its ID
// finds it again after a restart.
std::string StableID(std::string_view name);

// An item of the catalogue with its name and the stable ID of its name.
template <typename Item>
std::shared_ptr<const Item> MakeItem(const char* name,
                                     std::shared_ptr<const bp::Texture> texture = nullptr) {
  auto item = std::make_shared<Item>();
  item->Name = name;
  item->ID = StableID(name);
  item->Texture = std::move(texture);
  return item;
}

}  // namespace content
