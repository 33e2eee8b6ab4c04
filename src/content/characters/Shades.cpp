// Ten shades (sunglasses, visors, masks), worn over the eyes at (±0.1, 1.92, 0.21).

#include "content/characters/EquipmentCatalogue.h"

namespace content {
namespace {

using bp::Color;
using Shape = bp::PrimitiveShape;

// A lens disc facing forward.
Piece Lens(bp::Vec3 center, float size, Color color) {
  // The scale is thin along y, and the 90 degree turn about x swings that thin side to face along
  // z. The lens is paired, so a caller gives the centre at positive x and the twin is built at
  // negative x.
  return OnHead("Shade.Lens", Shape::Cylinder, center, {size, 0.02f, size}, {90, 0, 0}, color,
                true);
}

// Centred on x = 0 and left unpaired, since a mirrored copy would land exactly on the first. At
// 0.09 wide it reaches 0.045 to each side, enough to meet a lens whose inner edge is at 0.03.
Piece Bridge(Color color) {
  return OnHead("Shade.Bridge", Shape::Box, {0, 1.93f, 0.255f}, {0.09f, 0.02f, 0.02f}, {}, color);
}

// The arms back to the ears.
Piece Temples(Color color) {
  // A depth of 0.24 centred on z = 0.12 runs from 0 to 0.24, ending just behind the lenses at
  // about 0.26. Pairing gives the second arm at x = -0.235.
  return OnHead("Shade.Temple", Shape::Box, {0.235f, 1.93f, 0.12f}, {0.02f, 0.02f, 0.24f}, {},
                color, true);
}

// Takes the pieces by value so that the vector made from a braced list at the call is moved into
// the item, not copied again.
StyledItem<Equippable::Shade> Style(const char* name, std::vector<Piece> pieces) {
  return {MakeItem<Equippable::Shade>(name), std::move(pieces)};
}

}  // namespace

// The order matters to anyone who picks by position, as PartyLook does with the catalogue: in this
// list of ten, index 13 wraps to 3, the ski visor. Inserting a style shifts all those after it.
std::vector<StyledItem<Equippable::Shade>> MakeShades() {
  const Color ink = Color::Hex(0x1E1E26);
  // Shared by the aviators' bridge and arms and the monocle's rim and chain, so a change here
  // recolours both.
  const Color gold = Color::Hex(0xE8B64C);
  const Color white = Color::Hex(0xFFFFFF);
  // Centres are in root space and +Z is forward, so small steps in z decide what shows in front.
  // The nerd glasses' frame and lens are both 0.02 deep; at 0.255 and 0.262 their front faces lie
  // at 0.265 and 0.272, and with equal centres they would flicker into each other. Pieces on the
  // middle line, the monocle and the snorkel's tube are left unpaired; pairing the monocle's parts
  // would cover both eyes.
  return {
      Style("Round Sunglasses",
            {Lens({0.1f, 1.92f, 0.26f}, 0.14f, ink), Bridge(ink), Temples(ink)}),
      Style("Aviators", {OnHead("Shade.Lens", Shape::Sphere, {0.1f, 1.91f, 0.255f},
                                {0.15f, 0.12f, 0.03f}, {}, Color::Hex(0x3C4A5C), true),
                         Bridge(gold), Temples(gold)}),
      Style("Heart Glasses",
            {OnHead("Shade.Lobe", Shape::Sphere, {0.075f, 1.94f, 0.26f}, {0.08f, 0.08f, 0.03f}, {},
                    Color::Hex(0xFF3B6B), true),
             OnHead("Shade.Lobe", Shape::Sphere, {0.125f, 1.94f, 0.26f}, {0.08f, 0.08f, 0.03f}, {},
                    Color::Hex(0xFF3B6B), true),
             OnHead("Shade.Tip", Shape::Cone, {0.1f, 1.895f, 0.26f}, {0.11f, 0.07f, 0.03f},
                    {0, 0, 180}, Color::Hex(0xFF3B6B), true),
             Bridge(Color::Hex(0xFF3B6B))}),
      Style("Ski Visor", {OnHead("Shade.Visor", Shape::RoundedBox, {0, 1.93f, 0.24f},
                                 {0.48f, 0.1f, 0.07f}, {}, Color::Hex(0x3BD6F5)),
                          OnHead("Shade.Band", Shape::Cylinder, {0, 1.93f, -0.01f},
                                 {0.52f, 0.035f, 0.5f}, {}, ink)}),
      Style("Goggles", {Lens({0.1f, 1.93f, 0.255f}, 0.15f, Color::Hex(0xFF9F1C)),
                        OnHead("Shade.Rim", Shape::Cylinder, {0.1f, 1.93f, 0.245f},
                               {0.18f, 0.02f, 0.18f}, {90, 0, 0}, Color::Hex(0x6B6B75), true),
                        OnHead("Shade.Band", Shape::Cylinder, {0, 1.93f, -0.01f},
                               {0.52f, 0.035f, 0.5f}, {}, Color::Hex(0x6B6B75))}),
      Style("Hero Mask", {OnHead("Shade.Mask", Shape::RoundedBox, {0, 1.93f, 0.235f},
                                 {0.46f, 0.1f, 0.06f}, {}, ink),
                          OnHead("Shade.Eye", Shape::Sphere, {0.1f, 1.93f, 0.265f},
                                 {0.07f, 0.05f, 0.02f}, {}, white, true)}),
      Style("Nerd Glasses", {OnHead("Shade.Frame", Shape::RoundedBox, {0.1f, 1.92f, 0.255f},
                                    {0.15f, 0.12f, 0.02f}, {}, ink, true),
                             OnHead("Shade.Lens", Shape::Box, {0.1f, 1.92f, 0.262f},
                                    {0.11f, 0.08f, 0.02f}, {}, Color::Hex(0xCFEFFF), true),
                             Bridge(ink), Temples(ink)}),
      Style("Star Shades", {OnHead("Shade.Star", Shape::Cone, {0.1f, 1.935f, 0.26f},
                                   {0.16f, 0.11f, 0.03f}, {}, Color::Hex(0xB14BFF), true),
                            OnHead("Shade.Star", Shape::Cone, {0.1f, 1.905f, 0.262f},
                                   {0.16f, 0.11f, 0.03f}, {0, 0, 180}, Color::Hex(0xB14BFF), true),
                            Bridge(Color::Hex(0xB14BFF))}),
      Style("Monocle", {OnHead("Shade.Rim", Shape::Cylinder, {0.1f, 1.92f, 0.255f},
                               {0.13f, 0.02f, 0.13f}, {90, 0, 0}, gold),
                        OnHead("Shade.Glass", Shape::Cylinder, {0.1f, 1.92f, 0.262f},
                               {0.1f, 0.02f, 0.1f}, {90, 0, 0}, Color::Hex(0xE9F6FF)),
                        OnHead("Shade.Chain", Shape::Box, {0.14f, 1.8f, 0.23f},
                               {0.012f, 0.22f, 0.012f}, {0, 0, 15}, gold)}),
      Style("Snorkel Mask", {OnHead("Shade.Mask", Shape::RoundedBox, {0, 1.92f, 0.25f},
                                    {0.36f, 0.16f, 0.06f}, {}, Color::Hex(0x8DE3FF)),
                             OnHead("Shade.Band", Shape::Cylinder, {0, 1.92f, -0.01f},
                                    {0.52f, 0.035f, 0.5f}, {}, Color::Hex(0xFFD23F)),
                             OnHead("Shade.Tube", Shape::Capsule, {0.25f, 2.05f, 0.04f},
                                    {0.05f, 0.17f, 0.05f}, {}, Color::Hex(0xFFD23F))}),
  };
}

}  // namespace content
