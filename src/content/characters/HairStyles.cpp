// Ten hair styles (a party hat among them), on the head: its sphere is centred at
// (0, 1.88, 0), 0.5 wide and 0.48 tall.

#include "content/characters/EquipmentCatalogue.h"

namespace content {
namespace {

using bp::Color;
using Shape = bp::PrimitiveShape;
using bp::rig::Part;

// The short hair every style starts from: a shell over the crown, behind the face.
Piece Crown(Color color, float height = 0.44f) {
  // The crown is slightly wider than the head and sits 0.07 higher and 0.045 further back, which
  // keeps it off the face. At the default height its top is at 1.95 + 0.22 = 2.17, above the
  // head's 2.12; the Mohawk's 0.38 still reaches 2.14.
  return {"Hair.Crown", Part::Head, Shape::Sphere, {0, 1.95f, -0.045f}, {0.535f, height, 0.52f},
          {},           color};
}

// Hair gets no texture, so its look comes from the shapes and colours of its pieces. MakeItem also
// uses the name as the item's ID.
StyledItem<Equippable::Hair> Style(const char* name, std::vector<Piece> pieces) {
  return {MakeItem<Equippable::Hair>(name), std::move(pieces)};
}

}  // namespace

// The position in this list matters: party look i wears style i, so a style put in the middle
// changes the looks after it.
std::vector<StyledItem<Equippable::Hair>> MakeHairStyles() {
  const Color brown = Color::Hex(0x5B3A29);
  const Color blonde = Color::Hex(0xF2C94C);
  const Color black = Color::Hex(0x22222A);
  const Color ginger = Color::Hex(0xE2672B);
  const Color pink = Color::Hex(0xFF6FB5);
  const Color blue = Color::Hex(0x3A86FF);
  const Color green = Color::Hex(0x2BC48A);
  const Color grey = Color::Hex(0xB9BCC6);
  // The closing `true` on OnHead makes a pair, so a pigtail written at x 0.27 appears at -0.27
  // too; pieces on the centre line leave it out. Afro and Party Hat do without Crown: the afro is
  // one large ball with its top at 2.02 + 0.31 = 2.33, and the hat leaves the head bare under its
  // brim. The hat's parts are stacked by height, brim at 2.07, cone centred at 2.24 and pompom at
  // 2.42, so they have to be moved together.
  return {
      Style("Buzz Cut", {Crown(brown, 0.4f)}),
      Style("Spiky", {Crown(blonde),
                      OnHead("Hair.Spike", Shape::Cone, {0, 2.17f, -0.02f}, {0.14f, 0.18f, 0.14f},
                             {}, blonde),
                      OnHead("Hair.Spike", Shape::Cone, {0.11f, 2.13f, 0.0f}, {0.13f, 0.16f, 0.13f},
                             {0, 0, -25}, blonde, true),
                      OnHead("Hair.Spike", Shape::Cone, {0.0f, 2.12f, 0.11f}, {0.13f, 0.16f, 0.13f},
                             {25, 0, 0}, blonde),
                      OnHead("Hair.Spike", Shape::Cone, {0.0f, 2.12f, -0.15f},
                             {0.13f, 0.16f, 0.13f}, {-30, 0, 0}, blonde)}),
      Style("Ponytail",
            {Crown(ginger),
             OnHead("Hair.Tie", Shape::Sphere, {0, 2.02f, -0.25f}, {0.1f, 0.1f, 0.1f}, {}, pink),
             OnHead("Hair.Tail", Shape::Capsule, {0, 1.86f, -0.32f}, {0.13f, 0.16f, 0.13f},
                    {-20, 0, 0}, ginger)}),
      Style("Pigtails", {Crown(black),
                         OnHead("Hair.Pigtail", Shape::Sphere, {0.27f, 1.9f, -0.04f},
                                {0.16f, 0.2f, 0.16f}, {}, black, true),
                         OnHead("Hair.Bow", Shape::Sphere, {0.23f, 2.02f, -0.04f},
                                {0.08f, 0.06f, 0.08f}, {}, Color::Hex(0xFF4D6D), true)}),
      Style("Afro", {OnHead("Hair.Afro", Shape::Sphere, {0, 2.02f, -0.06f}, {0.72f, 0.62f, 0.66f},
                            {}, Color::Hex(0x3B2417))}),
      Style("Mohawk", {Crown(Color::Hex(0x6B5B55), 0.38f),
                       OnHead("Hair.Crest", Shape::RoundedBox, {0, 2.13f, -0.04f},
                              {0.09f, 0.2f, 0.44f}, {}, green)}),
      Style("Top Bun", {Crown(grey), OnHead("Hair.Bun", Shape::Sphere, {0, 2.17f, -0.05f},
                                            {0.2f, 0.18f, 0.2f}, {}, grey)}),
      Style("Long Hair", {Crown(pink),
                          OnHead("Hair.Back", Shape::RoundedBox, {0, 1.74f, -0.15f},
                                 {0.5f, 0.5f, 0.2f}, {}, pink),
                          OnHead("Hair.Lock", Shape::Capsule, {0.24f, 1.78f, 0.02f},
                                 {0.1f, 0.15f, 0.1f}, {}, pink, true)}),
      Style("Quiff", {Crown(blue), OnHead("Hair.Quiff", Shape::Capsule, {0, 2.12f, 0.08f},
                                          {0.22f, 0.15f, 0.2f}, {70, 0, 0}, blue)}),
      Style("Party Hat", {OnHead("Hat.Brim", Shape::Cylinder, {0, 2.07f, 0}, {0.44f, 0.015f, 0.44f},
                                 {}, Color::Hex(0xFFFFFF)),
                          OnHead("Hat.Cone", Shape::Cone, {0, 2.24f, -0.01f}, {0.32f, 0.34f, 0.32f},
                                 {-8, 0, 0}, Color::Hex(0xFFD23F)),
                          OnHead("Hat.Pompom", Shape::Sphere, {0, 2.42f, -0.03f},
                                 {0.09f, 0.09f, 0.09f}, {}, Color::Hex(0xEE4266))}),
  };
}

}  // namespace content
