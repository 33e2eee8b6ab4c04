#pragma once
// Who a character looks like: the body's own colours and what it wears at first.

#include "platform/render/Color.h"
#include "progress/EquipmentSet.h"

namespace content {

struct CharacterLook {
  bp::Color skin = bp::Color::Hex(0xF6C9A0);
  bp::Color eyes = bp::Color::Hex(0x2B2B35);
  bp::Color shorts = bp::Color::Hex(0x4A5568);  // under every clothes set
  Equippable::EquipmentSet outfit{};            // items of Catalogue(); any may be empty
};

// Ten looks that tell the characters round the bottle apart: look `i` wears hair, shades
// and clothes `i` of the catalogue, on its own skin tone.
CharacterLook PartyLook(int index);

}  // namespace content
