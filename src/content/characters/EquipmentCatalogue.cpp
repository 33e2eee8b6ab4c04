/*
 * Builds the catalogue on the first call and returns that same object afterwards, so references
 * into it stay valid.
 */
#include "content/characters/EquipmentCatalogue.h"

namespace content {

const EquipmentCatalogue& Catalogue() {
  static const EquipmentCatalogue catalogue{MakeHairStyles(), MakeShades(), MakeClothesSets(),
                                            MakeDefaultClothes()};
  return catalogue;
}

}  // namespace content
