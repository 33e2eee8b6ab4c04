/*
 * Derives a character look from an index alone: skin from a fixed palette, hair, shades and
 * clothes from the equipment catalogue.
 */
#include "content/characters/CharacterLook.h"
#include "content/characters/EquipmentCatalogue.h"

namespace content {

CharacterLook PartyLook(int index) {
  static constexpr bp::Color kSkins[] = {bp::Color::Hex(0xF6C9A0), bp::Color::Hex(0xD9A066),
                                         bp::Color::Hex(0x8D5524), bp::Color::Hex(0xFFDBAC),
                                         bp::Color::Hex(0xC68642), bp::Color::Hex(0xE0AC69),
                                         bp::Color::Hex(0x6B4226), bp::Color::Hex(0xF1C27D),
                                         bp::Color::Hex(0xA86B3C), bp::Color::Hex(0xFFE0BD)};
  const EquipmentCatalogue& catalogue = Catalogue();
  // Wraps by each list's own length, so lists of different sizes all accept the same index: in a
  // list of ten, index 12 takes entry 2. No list may be empty.
  const auto pick = [index](const auto& items) {
    return items[static_cast<std::size_t>(index) % items.size()].item;
  };
  CharacterLook look;
  look.skin = kSkins[static_cast<std::size_t>(index) % std::size(kSkins)];
  look.outfit = {pick(catalogue.hairs), pick(catalogue.shades), pick(catalogue.clothes)};
  return look;
}

}  // namespace content
