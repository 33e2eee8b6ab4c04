// Ten clothes sets and five football kits: a print on the torso and the shapes that make the set
// (sleeves, trousers or a skirt, and an extra that reads from afar: a tie, a cape, a hood...).

#include "content/characters/ClothesPatterns.h"
#include "content/characters/EquipmentCatalogue.h"

namespace content {
namespace {

using bp::Color;
using Shape = bp::PrimitiveShape;
using bp::rig::Part;

// One capsule, mirrored to the left arm by `paired`. It names no covered body piece, so the upper
// arm stays drawn and shows below the short sleeve.
std::vector<Piece> ShortSleeves(Color c) {
  return {{"Clothes.Sleeve",
           Part::UpperArmR,
           Shape::Capsule,
           {0.25f, 1.45f, 0},
           {0.135f, 0.1f, 0.135f},
           {},
           c,
           true}};
}

// Two capsules, each on its own arm part, so that the sleeve bends at the elbow. Only the upper
// one hides a body piece, the upper arm on both sides.
std::vector<Piece> LongSleeves(Color c) {
  return {{"Clothes.Sleeve",
           Part::UpperArmR,
           Shape::Capsule,
           {0.25f, 1.4f, 0},
           {0.13f, 0.17f, 0.13f},
           {},
           c,
           true,
           "Body.UpperArm"},
          {"Clothes.Sleeve",
           Part::LowerArmR,
           Shape::Capsule,
           {0.25f, 1.12f, 0},
           {0.12f, 0.14f, 0.12f},
           {},
           c,
           true}};
}

// Slightly wider than the trousers (0.175 against 0.17), so that shorts worn over trousers, as in
// the Superhero set, enclose them instead of vanishing inside.
std::vector<Piece> Shorts(Color c) {
  return {{"Clothes.Leg",
           Part::UpperLegR,
           Shape::Capsule,
           {0.11f, 0.78f, 0},
           {0.175f, 0.13f, 0.175f},
           {},
           c,
           true}};
}

// Split at the knee like the long sleeves at the elbow. The upper capsule hides "Body.Thigh"; a
// change to its size or place must still keep the thigh wholly inside.
std::vector<Piece> Trousers(Color c) {
  return {{"Clothes.Leg",
           Part::UpperLegR,
           Shape::Capsule,
           {0.11f, 0.69f, 0},
           {0.17f, 0.23f, 0.17f},
           {},
           c,
           true,
           "Body.Thigh"},
          {"Clothes.Leg",
           Part::LowerLegR,
           Shape::Capsule,
           {0.11f, 0.3f, 0},
           {0.14f, 0.2f, 0.14f},
           {},
           c,
           true}};
}

// A single cone on the hips: it does not bend with the legs, and it hides no body piece, so thighs
// and shorts are still drawn beneath it.
std::vector<Piece> Skirt(Color c) {
  return {{"Clothes.Skirt", Part::Hips, Shape::Cone, {0, 0.8f, 0}, {0.66f, 0.42f, 0.52f}, {}, c}};
}

// Leaves `paired` and `covers` at their defaults, so an extra on a limb appears on one side only:
// the Tennis band sits on the right arm alone. Anything needed on both sides has to be authored
// twice or built as a full Piece, as Shoes is.
Piece Extra(const char* name, Part part, Shape shape, bp::Vec3 center, bp::Vec3 scale, Color c,
            bp::Vec3 euler = {}) {
  return {name, part, shape, center, scale, euler, c};
}

// The height of 1.03 is repeated by the Cowboy's buckle, so moving the belt means moving the
// buckle too.
Piece Belt(Color c) {
  return Extra("Clothes.Belt", Part::Hips, Shape::Cylinder, {0, 1.03f, 0}, {0.47f, 0.035f, 0.34f},
               c);
}

Piece Collar(Color c) {
  return Extra("Clothes.Collar", Part::Spine, Shape::Cylinder, {0, 1.57f, 0},
               {0.26f, 0.035f, 0.26f}, c);
}

// The character faces +Z, so z = 0.165 brings the tie out to the front of the chest; the
// Tracksuit's zip uses the same depth.
Piece Tie(Color c) {
  return Extra("Clothes.Tie", Part::Spine, Shape::RoundedBox, {0, 1.4f, 0.165f},
               {0.07f, 0.24f, 0.03f}, c);
}

// Built in full rather than through Extra, since it is paired and replaces the body's own shoes.
// It returns one Piece, which is why callers brace it into a group of its own.
Piece Shoes(Color c) {
  return {"Clothes.Shoe",
          Part::FootR,
          Shape::RoundedBox,
          {0.11f, 0.055f, 0.05f},
          {0.16f, 0.11f, 0.28f},
          {},
          c,
          true,
          "Body.Shoe"};
}

// A set before it becomes a catalogue item. Its print and pieces part ways later: Prints() takes
// the first into the shared texture, ItemsOf() the second.
struct SetLook {
  const char* name;
  patterns::Print print;
  std::vector<Piece> pieces;
};

// Flattens the parts into one list, extras first and then the groups in order. Sailor gives 2
// extras, 1 sleeve and 2 trouser pieces: 5 pieces, of which 3 are paired, so 8 objects when built.
SetLook Set(const char* name, patterns::Print print, std::vector<std::vector<Piece>> groups,
            std::vector<Piece> extras = {}) {
  std::vector<Piece> pieces = std::move(extras);
  for (auto& group : groups) pieces.insert(pieces.end(), group.begin(), group.end());
  return {name, std::move(print), std::move(pieces)};
}

// Declared early because Prints() needs both lists. Each call builds its list afresh, and prints
// are matched to sets by position, so a function must return the same order every time.
std::vector<SetLook> SetLooks();
std::vector<SetLook> KitLooks();

// The plain tee's print first, then each set's, then each football kit's, all in one
// texture.
const std::vector<bp::TexturePtr>& Prints() {
  // Made once, on first use, with every print at hand, because they are packed together into one
  // texture. A new set or kit has to be in its list to get a region.
  static const std::vector<bp::TexturePtr> prints = [] {
    // The tee takes index 0; the ten sets follow at 1 to 10 and the five kits at 11 to 15.
    // ItemsOf() relies on this order.
    std::vector<patterns::Print> all{patterns::Solid(Color::Hex(0xF4F4F4))};
    for (SetLook& look : SetLooks()) all.push_back(std::move(look.print));
    for (SetLook& look : KitLooks()) all.push_back(std::move(look.print));
    return patterns::PackPrints(all);
  }();
  return prints;
}

// Gives look `i` the packed print at `firstPrint + i`; the look's own `print` is not read here.
// Office, at position 2 of the sets with `firstPrint` 1, gets print 3.
std::vector<StyledItem<Equippable::ClothSet>> ItemsOf(std::vector<SetLook> looks,
                                                      std::size_t firstPrint) {
  std::vector<StyledItem<Equippable::ClothSet>> sets;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    sets.push_back({MakeItem<Equippable::ClothSet>(looks[i].name, Prints()[firstPrint + i]),
                    std::move(looks[i].pieces)});
  }
  return sets;
}

// A kit reads as a team from the other end of the pitch: a shirt print, shorts, long socks
// and boots in the club's colours.
SetLook Kit(const char* name, Color shirt, Color trim, Color shorts, patterns::Print print) {
  // The sock covers no body piece, so the lower leg is still drawn inside it.
  Piece sock{"Clothes.Sock",
             Part::LowerLegR,
             Shape::Capsule,
             {0.11f, 0.27f, 0},
             {0.135f, 0.17f, 0.135f},
             {},
             trim,
             true};
  // `shirt` colours only the sleeves, while the torso shows `print`, so the two must be chosen to
  // match. `trim` serves for socks, boots and collar alike.
  return Set(name, std::move(print), {ShortSleeves(shirt), Shorts(shorts), {sock}, {Shoes(trim)}},
             {Collar(trim)});
}

std::vector<SetLook> KitLooks() {
  const Color white = Color::Hex(0xFFFFFF);
  const Color black = Color::Hex(0x1E1E26);
  const Color red = Color::Hex(0xE63946);
  const Color sky = Color::Hex(0x6EC6FF);
  const Color green = Color::Hex(0x2BB673);
  const Color orange = Color::Hex(0xFF8C1A);
  // Stripes() starts from its first colour at the bottom and Halves() takes the upper colour
  // first: the Green Kit is white above and green below.
  return {
      Kit("Red Kit", red, white, white, patterns::Solid(red)),
      Kit("Sky Kit", sky, white, black, patterns::Stripes(sky, white, 8)),
      Kit("Green Kit", green, white, green, patterns::Halves(white, green)),
      Kit("Orange Kit", orange, black, black, patterns::Stripes(orange, black, 4)),
      Kit("Zebra Kit", white, black, black, patterns::Stripes(black, white, 10)),
  };
}

// The order matters to PartyLook, which picks clothes by index. The names matter more: an item's
// ID is derived from its name and outfits.json refers to it by name, so renaming a set changes its
// ID and breaks the outfits that list it.
std::vector<SetLook> SetLooks() {
  const Color white = Color::Hex(0xFFFFFF);
  const Color navy = Color::Hex(0x1F3A93);
  const Color red = Color::Hex(0xE63946);
  const Color denim = Color::Hex(0x4A6FA5);
  const Color charcoal = Color::Hex(0x3A3D46);
  const Color yellow = Color::Hex(0xFFD23F);
  // Extras get their place from z: about 0.16 lies on the chest, while the cape at -0.2 hangs
  // behind. The scarf's 180 degrees about z turn its cone upside down.
  return {
      Set("Sailor", patterns::Stripes(white, navy, 6), {ShortSleeves(white), Trousers(navy)},
          {Collar(navy), Extra("Clothes.Scarf", Part::Spine, Shape::Cone, {0, 1.5f, 0.16f},
                               {0.14f, 0.12f, 0.04f}, red, {0, 0, 180})}),
      Set("Tracksuit", patterns::Solid(Color::Hex(0x2BB673)),
          {LongSleeves(Color::Hex(0x2BB673)), Trousers(Color::Hex(0x2BB673)), {Shoes(white)}},
          {Collar(white), Extra("Clothes.Zip", Part::Spine, Shape::Box, {0, 1.3f, 0.165f},
                                {0.025f, 0.5f, 0.02f}, white)}),
      Set("Office", patterns::Solid(white), {LongSleeves(white), Trousers(charcoal)},
          {Tie(red), Belt(Color::Hex(0x2B2B35)), Collar(white)}),
      Set("Summer Dress", patterns::Dots(yellow, white, 4), {Skirt(yellow)},
          {Extra("Clothes.Strap", Part::Spine, Shape::Box, {0.1f, 1.5f, 0}, {0.05f, 0.12f, 0.33f},
                 yellow)}),
      Set("Overalls", patterns::Stripes(red, white, 8), {ShortSleeves(red), Trousers(denim)},
          {Extra("Clothes.Bib", Part::Spine, Shape::RoundedBox, {0, 1.2f, 0.12f},
                 {0.32f, 0.3f, 0.1f}, denim),
           Extra("Clothes.Button", Part::Spine, Shape::Sphere, {0.1f, 1.32f, 0.175f},
                 {0.05f, 0.05f, 0.03f}, yellow),
           Extra("Clothes.Button", Part::Spine, Shape::Sphere, {-0.1f, 1.32f, 0.175f},
                 {0.05f, 0.05f, 0.03f}, yellow)}),
      Set("Superhero", patterns::Solid(Color::Hex(0x2F6BFF)),
          {LongSleeves(Color::Hex(0x2F6BFF)),
           Trousers(Color::Hex(0x2F6BFF)),
           Shorts(red),
           {Shoes(red)}},
          {Belt(yellow), Extra("Clothes.Cape", Part::Spine, Shape::RoundedBox, {0, 1.12f, -0.2f},
                               {0.5f, 0.8f, 0.03f}, red, {-6, 0, 0})}),
      Set("Hoodie", patterns::Solid(Color::Hex(0x8E44AD)),
          {LongSleeves(Color::Hex(0x8E44AD)), Trousers(Color::Hex(0x9AA0A8))},
          {Extra("Clothes.Hood", Part::Spine, Shape::Sphere, {0, 1.56f, -0.14f},
                 {0.36f, 0.2f, 0.2f}, Color::Hex(0x8E44AD)),
           Extra("Clothes.Pocket", Part::Spine, Shape::RoundedBox, {0, 1.16f, 0.15f},
                 {0.26f, 0.12f, 0.04f}, Color::Hex(0x7A3896))}),
      Set("Tennis", patterns::Halves(white, Color::Hex(0x1ABC9C)),
          {ShortSleeves(white), Shorts(white), {Shoes(white)}},
          {Collar(Color::Hex(0x1ABC9C)),
           Extra("Clothes.Band", Part::LowerArmR, Shape::Cylinder, {0.25f, 1.02f, 0},
                 {0.12f, 0.04f, 0.12f}, Color::Hex(0x1ABC9C))}),
      Set("Cowboy", patterns::Stripes(Color::Hex(0xC0392B), Color::Hex(0xF39C12), 10),
          {LongSleeves(Color::Hex(0xC0392B)), Trousers(denim), {Shoes(Color::Hex(0x7B4A2A))}},
          {Belt(Color::Hex(0x7B4A2A)),
           Extra("Clothes.Buckle", Part::Hips, Shape::RoundedBox, {0, 1.03f, 0.175f},
                 {0.09f, 0.06f, 0.02f}, yellow),
           Extra("Clothes.Vest", Part::Spine, Shape::RoundedBox, {0, 1.28f, -0.03f},
                 {0.47f, 0.5f, 0.3f}, Color::Hex(0x8B5A2B))}),
      Set("Pop Star", patterns::Stripes(Color::Hex(0xFF4FA3), Color::Hex(0x1E1E26), 4),
          {ShortSleeves(Color::Hex(0xFF4FA3)),
           Skirt(Color::Hex(0x1E1E26)),
           {Shoes(Color::Hex(0xFF4FA3))}},
          {Collar(Color::Hex(0xFFD23F)),
           Extra("Clothes.Star", Part::Spine, Shape::Sphere, {0, 1.36f, 0.16f}, {0.1f, 0.1f, 0.04f},
                 Color::Hex(0xFFD23F))}),
  };
}

}  // namespace

// Returns a bare item, not a StyledItem: the tee is a torso texture with no pieces of its own.
Equippable::ClothSetPtr MakeDefaultClothes() {
  return MakeItem<Equippable::ClothSet>("Plain Tee", Prints().front());
}

// Starts at 1 to step over the tee's print.
std::vector<StyledItem<Equippable::ClothSet>> MakeClothesSets() {
  return ItemsOf(SetLooks(), 1);
}

// Steps over the tee and all the sets: 1 + 10 = 11. Taking the size from SetLooks() keeps the kits
// aligned when a set is added.
std::vector<StyledItem<Equippable::ClothSet>> MakeFootballKits() {
  return ItemsOf(KitLooks(), 1 + SetLooks().size());
}

}  // namespace content
