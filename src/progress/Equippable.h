#pragma once
// Equipment items: hair pieces, shades and clothes sets. A character wears one of each
// (any may be empty). Items are shared, immutable data; sets and characters hold them by
// shared pointer, and two items are the same item when they are the same object.

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace Equippable {

enum class ItemKind { Hair, Shade, ClothSet };

class EquippableBase {
 public:
  virtual ~EquippableBase() = default;
  virtual ItemKind Kind() const = 0;

  std::string ID;
  std::string Name;
  std::string UISprite;
  bool IsPaid = false;
  int Cost = 0;
  bool IsSkin = false;
  // Only clothes sets draw through it: it goes on the body mesh.
  std::shared_ptr<const bp::Texture> Texture;
};

class Hair final : public EquippableBase {
 public:
  ItemKind Kind() const override { return ItemKind::Hair; }
};

class Shade final : public EquippableBase {
 public:
  ItemKind Kind() const override { return ItemKind::Shade; }
};

class ClothSet final : public EquippableBase {
 public:
  ItemKind Kind() const override { return ItemKind::ClothSet; }
};

using ItemPtr = std::shared_ptr<const EquippableBase>;
using HairPtr = std::shared_ptr<const Hair>;
using ShadePtr = std::shared_ptr<const Shade>;
using ClothSetPtr = std::shared_ptr<const ClothSet>;

// Gives an item whose ID is not a GUID a fresh unique one; a GUID stays as it is.
void EnsureUniqueID(EquippableBase& item);

}  // namespace Equippable
