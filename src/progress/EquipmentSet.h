#pragma once
// What one character wears: a hair piece, shades and a clothes set, each possibly empty.

#include "progress/Equippable.h"

namespace Equippable {

struct EquipmentSet {
  HairPtr hair;
  ShadePtr shade;
  ClothSetPtr clothes;
};

// Texture descriptions per character body and per use; data only, nothing reads them yet.
enum class TextureCharType { Char1 = 0, Char2 = 1 };
enum class TextureAppearanceType { InGame = 0, UI = 1 };

struct TexturePair {
  std::shared_ptr<const bp::Texture> InGameTextureChar1;
  std::shared_ptr<const bp::Texture> InGameTextureChar2;
  std::shared_ptr<const bp::Texture> UiTextureChar1;
  std::shared_ptr<const bp::Texture> UiTextureChar2;
};

}  // namespace Equippable
