/*
 * Builds a party house prop out of coloured primitives, as a fresh group of parts under the
 * caller's transform. BuildPropModel makes the group, wraps it with the kit and the level in a
 * Builder, and BuildModel hands that to the one function that knows the prop. Those functions pick
 * a main colour with Tier, place the basic shape, then add parts behind tests such as level >= 2,
 * so a higher level normally keeps what the lower ones had. No state is kept here between calls;
 * materials are shared through the PropKit that the caller passes in.
 */
#include "content/props/PartyHouseModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/PropType.h"

namespace content {
namespace {

using bp::Color;
using bp::Vec3;
using Shape = bp::PrimitiveShape;

constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kDark = Color::Hex(0x2B2D42);
constexpr Color kWhite = Color::Hex(0xF4F4F4);
constexpr Color kNeon = Color::Hex(0x3DF5FF);
constexpr Color kPink = Color::Hex(0xFF4FA3);

// One colour per level, from worn to brilliant.
Color Tier(const std::array<Color, kMaxPropLevel + 1>& colors, int level) {
  // Clamping keeps the index inside the four colours: level -1 reads entry 0 and level 7 reads
  // entry 3. Only colours are guarded this way. The counts and sizes below use the raw level, so
  // callers still have to stay within 0 to kMaxPropLevel.
  return colors[static_cast<std::size_t>(std::clamp(level, 0, kMaxPropLevel))];
}

// What a prop function needs to add parts. It borrows the kit and the group's transform, so it
// must not outlive the call that made it.
struct Builder {
  PropKit& kit;
  bp::Transform& at;
  int level;

  // Positions are relative to the group, in metres. The poses below treat a box's or sphere's
  // scale as its full size but a cylinder's Y scale as half its height: a pole at y 0.4 with Y
  // scale 0.4 reaches from the ground to 0.8.
  void Add(const char* name, Shape shape, Color color, Vec3 position, Vec3 scale,
           Vec3 euler = Vec3(0.0f)) const {
    kit.Part(at, name, shape, color, {position, scale, euler});
  }
};

void Sofa(const Builder& b) {
  const Color cloth =
      Tier({Color::Hex(0x8C8477), Color::Hex(0x3A7BD5), Color::Hex(0xE63946), Color::Hex(0x7B2CBF)},
           b.level);
  // The seat's underside is at 0.35 - 0.2 = 0.15, which the gold legs of level 2 reach from the
  // ground (0.08 + 0.08 = 0.16). The back is on +Z, so the sofa faces -Z.
  b.Add("Seat", Shape::RoundedBox, cloth, {0, 0.35f, 0}, {2.2f, 0.4f, 0.9f});
  b.Add("Back", Shape::RoundedBox, cloth, {0, 0.8f, 0.38f}, {2.2f, 0.7f, 0.25f});
  for (float side : {-1.0f, 1.0f}) {
    b.Add("Arm", Shape::RoundedBox, Shade(cloth, 0.85f), {side * 1.05f, 0.55f, 0},
          {0.25f, 0.5f, 0.9f});
  }
  if (b.level >= 1) {
    for (float x : {-0.55f, 0.55f}) {
      b.Add("Cushion", Shape::RoundedBox, kWhite, {x, 0.72f, 0.18f}, {0.6f, 0.45f, 0.18f},
            {-12, 0, 0});
    }
  }
  if (b.level >= 2) {
    for (float x : {-0.95f, 0.95f}) {
      b.Add("Leg", Shape::Cylinder, kGold, {x, 0.08f, -0.3f}, {0.1f, 0.08f, 0.1f});
    }
  }
  if (b.level >= 3) {
    b.Add("Throw", Shape::RoundedBox, kGold, {0.6f, 0.57f, -0.05f}, {0.7f, 0.06f, 0.8f});
    b.Add("Crown", Shape::Cone, kGold, {0, 1.3f, 0.38f}, {0.3f, 0.25f, 0.1f});
  }
}

// The top's surface is at 1.13 + 0.03 = 1.16, and the bottles stand on it: centre 1.32 less half
// height 0.16. Moving the counter means moving both.
void Bar(const Builder& b) {
  const Color wood =
      Tier({Color::Hex(0x9C7A5B), Color::Hex(0x6B4226), Color::Hex(0x2B2D42), Color::Hex(0x1E1E26)},
           b.level);
  b.Add("Counter", Shape::Box, wood, {0, 0.55f, 0}, {2.4f, 1.1f, 0.7f});
  b.Add("Top", Shape::Box, b.level >= 2 ? kWhite : Shade(wood, 1.2f), {0, 1.13f, 0},
        {2.5f, 0.06f, 0.8f});
  // 1, 3, 5 or 7 bottles for levels 0 to 3.
  const int bottles = 1 + 2 * b.level;
  const std::array<Color, 4> glass = {Color::Hex(0x2BB673), Color::Hex(0xE63946),
                                      Color::Hex(0xFFD23F), Color::Hex(0x6EC6FF)};
  for (int i = 0; i < bottles; ++i) {
    // Spreads the bottles evenly from -1 to 1: three of them stand at -1, 0 and 1. The max keeps a
    // single bottle from dividing 0 by 0; its x would come out as -1, so the pose below centres it
    // instead.
    const float x =
        -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(std::max(1, bottles - 1));
    // The colours repeat after four, so the fifth bottle is green again.
    b.Add("Bottle", Shape::Cylinder, glass[static_cast<std::size_t>(i) % glass.size()],
          {bottles == 1 ? 0.0f : x, 1.32f, 0.15f}, {0.12f, 0.16f, 0.12f});
  }
  // The counter's front face is at z = -0.35. A strip 0.02 thick centred at -0.36 lies against it
  // without sharing its plane, which would flicker.
  if (b.level >= 1) b.Add("Trim", Shape::Box, kGold, {0, 0.1f, -0.36f}, {2.4f, 0.08f, 0.02f});
  if (b.level >= 3) b.Add("Neon", Shape::Box, kNeon, {0, 0.8f, -0.36f}, {2.2f, 0.06f, 0.02f});
}

void BarChair(const Builder& b) {
  const Color seat =
      Tier({Color::Hex(0x8C8477), Color::Hex(0x2BB673), Color::Hex(0xE63946), kGold}, b.level);
  b.Add("Pole", Shape::Cylinder, b.level >= 2 ? kWhite : kDark, {0, 0.4f, 0}, {0.08f, 0.4f, 0.08f});
  b.Add("Foot", Shape::Cylinder, kDark, {0, 0.03f, 0}, {0.45f, 0.03f, 0.45f});
  b.Add("Seat", Shape::Cylinder, seat, {0, 0.84f, 0}, {0.5f, 0.06f, 0.5f});
  if (b.level >= 1) b.Add("Ring", Shape::Cylinder, kGold, {0, 0.35f, 0}, {0.36f, 0.02f, 0.36f});
  if (b.level >= 3) b.Add("Back", Shape::RoundedBox, seat, {0, 1.15f, 0.22f}, {0.45f, 0.5f, 0.08f});
}

void BarTable(const Builder& b) {
  const Color top =
      Tier({Color::Hex(0x9C7A5B), Color::Hex(0xF4F4F4), Color::Hex(0x3A7BD5), kGold}, b.level);
  b.Add("Leg", Shape::Cylinder, kDark, {0, 0.5f, 0}, {0.1f, 0.5f, 0.1f});
  b.Add("Foot", Shape::Cylinder, kDark, {0, 0.03f, 0}, {0.5f, 0.03f, 0.5f});
  // The surface is at 1.02 + 0.04 = 1.06. The glass and the candle start at 1.05, sunk a
  // centimetre so that no gap shows, and the flame sits just over the candle's tip at 1.25.
  b.Add("Top", Shape::Cylinder, top, {0, 1.02f, 0}, {0.9f, 0.04f, 0.9f});
  if (b.level >= 1)
    b.Add("Glass", Shape::Cylinder, Color::Hex(0xFFD23F), {0.2f, 1.12f, 0}, {0.1f, 0.07f, 0.1f});
  if (b.level >= 2)
    b.Add("Candle", Shape::Cylinder, kWhite, {-0.15f, 1.15f, 0.1f}, {0.08f, 0.1f, 0.08f});
  if (b.level >= 3)
    b.Add("Flame", Shape::Sphere, Color::Hex(0xFF8C1A), {-0.15f, 1.3f, 0.1f}, Vec3(0.08f));
}

void Lamp(const Builder& b) {
  const Color shade =
      Tier({Color::Hex(0xD9D4CC), Color::Hex(0xFFD23F), Color::Hex(0xFF8C1A), kPink}, b.level);
  b.Add("Base", Shape::Cylinder, kDark, {0, 0.04f, 0}, {0.4f, 0.04f, 0.4f});
  b.Add("Pole", Shape::Cylinder, b.level >= 2 ? kGold : kDark, {0, 0.85f, 0},
        {0.05f, 0.85f, 0.05f});
  b.Add("Shade", Shape::Cone, shade, {0, 1.8f, 0}, {0.6f, 0.45f, 0.6f});
  if (b.level >= 1) b.Add("Bulb", Shape::Sphere, Color::Hex(0xFFF6C8), {0, 1.6f, 0}, Vec3(0.18f));
  if (b.level >= 3) {
    b.Add("Halo", Shape::Cylinder, Color::Hex(0xFFF6C8), {0, 1.58f, 0}, {0.7f, 0.01f, 0.7f});
  }
}

void Shelf(const Builder& b) {
  const Color wood =
      Tier({Color::Hex(0x9C7A5B), Color::Hex(0xC68642), Color::Hex(0xF4F4F4), Color::Hex(0x2B2D42)},
           b.level);
  // 2, 3, 4 and 4 boards for levels 0 to 3: the shelf stops growing at level 2, and level 3 only
  // fills it.
  const int boards = 2 + std::min(b.level, 2);
  for (int i = 0; i < boards; ++i) {
    const float y = 0.3f + 0.55f * static_cast<float>(i);
    b.Add("Board", Shape::Box, wood, {0, y, 0}, {1.4f, 0.06f, 0.4f});
    // One book on each of the lowest level + 1 boards, so the top board stays bare until level 3,
    // where four books meet four boards. A book's centre is 0.2 above its board: half its own
    // height, 0.17, plus half the board's, 0.03.
    if (i < b.level + 1) {
      b.Add("Book", Shape::Box, i % 2 ? Color::Hex(0xE63946) : Color::Hex(0x3A7BD5),
            {-0.4f + 0.2f * static_cast<float>(i), y + 0.2f, 0}, {0.12f, 0.34f, 0.3f});
    }
  }
  // The height of the top board's centre, by the same formula as y in the loop; change the two
  // together. With three boards it is 1.4, and the sides end 0.07 above it.
  const float height = 0.3f + 0.55f * static_cast<float>(boards - 1);
  for (float side : {-1.0f, 1.0f}) {
    b.Add("Side", Shape::Box, Shade(wood, 0.85f), {side * 0.7f, height / 2.0f + 0.02f, 0},
          {0.06f, height + 0.1f, 0.4f});
  }
  if (b.level >= 2) b.Add("Trophy", Shape::Cone, kGold, {0.35f, 0.55f, 0}, {0.2f, 0.3f, 0.2f});
  if (b.level >= 3)
    b.Add("Globe", Shape::Sphere, Color::Hex(0x6EC6FF), {0.35f, 1.15f, 0}, Vec3(0.3f));
}

void GameMachine(const Builder& b) {
  const Color cabinet =
      Tier({Color::Hex(0x8C8477), Color::Hex(0x3A7BD5), Color::Hex(0x7B2CBF), Color::Hex(0x1E1E26)},
           b.level);
  b.Add("Cabinet", Shape::Box, cabinet, {0, 0.9f, 0}, {0.8f, 1.8f, 0.7f});
  // Dark at level 0, as if switched off; lit green from level 1.
  b.Add("Screen", Shape::Box, b.level >= 1 ? Color::Hex(0x2BB673) : kDark, {0, 1.35f, -0.36f},
        {0.6f, 0.45f, 0.02f});
  b.Add("Panel", Shape::Box, Shade(cabinet, 0.8f), {0, 0.95f, -0.42f}, {0.8f, 0.08f, 0.3f},
        {-15, 0, 0});
  if (b.level >= 1)
    b.Add("Stick", Shape::Sphere, Color::Hex(0xE63946), {-0.15f, 1.07f, -0.45f}, Vec3(0.1f));
  if (b.level >= 2) {
    b.Add("Marquee", Shape::Box, Color::Hex(0xFFD23F), {0, 1.75f, -0.33f}, {0.8f, 0.22f, 0.05f});
  }
  if (b.level >= 3) {
    for (float side : {-1.0f, 1.0f}) {
      b.Add("Neon", Shape::Box, kNeon, {side * 0.41f, 0.9f, -0.3f}, {0.03f, 1.7f, 0.05f});
    }
  }
}

void SoundSystem(const Builder& b) {
  const Color box =
      Tier({Color::Hex(0x5A5A5A), kDark, Color::Hex(0x1E1E26), Color::Hex(0x1E1E26)}, b.level);
  const float height = 1.0f + 0.3f * static_cast<float>(b.level);
  b.Add("Speaker", Shape::Box, box, {0, height / 2.0f, 0}, {0.7f, height, 0.6f});
  // The cabinet is cut into as many equal slices as there are cones, with one cone in the middle
  // of each. At level 1 the height is 1.3, so two cones sit at 0.325 and 0.975. The slices shrink
  // to 1.9 / 4 = 0.475 at level 3, still more than a cone's 0.42 across, so neighbours don't
  // overlap.
  const int cones = 1 + b.level;
  for (int i = 0; i < cones; ++i) {
    const float y = height * (static_cast<float>(i) + 0.5f) / static_cast<float>(cones);
    // The quarter turn about X tips the flat cylinder so that its round face looks along Z, out of
    // the speaker's front.
    b.Add("Cone", Shape::Cylinder, b.level >= 2 ? kGold : Color::Hex(0x9AA0A8), {0, y, -0.31f},
          {0.42f, 0.02f, 0.42f}, {90, 0, 0});
  }
  if (b.level >= 3)
    b.Add("Lights", Shape::Box, kPink, {0, height + 0.05f, 0}, {0.75f, 0.08f, 0.65f});
}

// Built in the plane of a side wall: it is thin along X and spreads along Z, unlike the other
// furniture. The drapes cover 0.35 to 0.95 on either side, which leaves a gap of 0.7 in the
// middle.
void Curtain(const Builder& b) {
  const Color cloth =
      Tier({Color::Hex(0xD9D4CC), Color::Hex(0x2BB673), Color::Hex(0xE63946), Color::Hex(0x7B2CBF)},
           b.level);
  b.Add("Rod", Shape::Cylinder, b.level >= 2 ? kGold : kDark, {0, 2.6f, 0}, {0.05f, 1.0f, 0.05f},
        {90, 0, 0});
  for (float side : {-1.0f, 1.0f}) {
    b.Add("Drape", Shape::Box, cloth, {0, 1.5f, side * 0.65f}, {0.08f, 2.1f, 0.6f});
  }
  if (b.level >= 1)
    b.Add("Valance", Shape::Box, Shade(cloth, 0.8f), {0, 2.45f, 0}, {0.1f, 0.3f, 1.9f});
  if (b.level >= 3) {
    for (float side : {-1.0f, 1.0f}) {
      b.Add("Tie", Shape::Cylinder, kGold, {0, 1.2f, side * 0.65f}, {0.14f, 0.03f, 0.62f});
    }
  }
}

// Centred on its origin rather than standing on it, so whoever places it must raise it to its
// height on the wall. The layers step towards -Z, each in front of the last: frame, picture, then
// sun and hill.
void Frame(const Builder& b) {
  const Color frame = Tier({Color::Hex(0x9C7A5B), kDark, kWhite, kGold}, b.level);
  b.Add("Frame", Shape::Box, frame, {0, 0, 0}, {1.1f, 0.8f, 0.05f});
  const std::array<Color, 4> pictures = {Color::Hex(0xB0B0B0), Color::Hex(0x6EC6FF),
                                         Color::Hex(0xFF8C1A), Color::Hex(0x7B2CBF)};
  // The same clamp as in Tier, written out; its upper bound must stay the last index of pictures.
  b.Add("Picture", Shape::Box, pictures[static_cast<std::size_t>(std::clamp(b.level, 0, 3))],
        {0, 0, -0.03f}, {0.9f, 0.6f, 0.02f});
  if (b.level >= 1)
    b.Add("Sun", Shape::Sphere, Color::Hex(0xFFD23F), {0.25f, 0.12f, -0.05f},
          {0.18f, 0.18f, 0.02f});
  if (b.level >= 2)
    b.Add("Hill", Shape::Sphere, Color::Hex(0x2BB673), {-0.15f, -0.25f, -0.05f},
          {0.6f, 0.3f, 0.02f});
  if (b.level >= 3) b.Add("Lamp", Shape::Box, kGold, {0, 0.5f, -0.08f}, {0.5f, 0.06f, 0.12f});
}

void Plant(const Builder& b) {
  const Color pot = Tier({Color::Hex(0xC86B3C), kWhite, Color::Hex(0x3A7BD5), kGold}, b.level);
  b.Add("Pot", Shape::Cylinder, pot, {0, 0.25f, 0}, {0.5f, 0.25f, 0.5f});
  const float size = 0.6f + 0.25f * static_cast<float>(b.level);
  // Lifting the ball by half its size keeps its underside on the pot's rim at 0.5 however large it
  // grows: at level 2 it is 1.1 across and spans 0.5 to 1.6.
  b.Add("Leaves", Shape::Sphere, Color::Hex(0x2BB673), {0, 0.5f + size / 2.0f, 0}, Vec3(size));
  if (b.level >= 1)
    b.Add("Leaves", Shape::Sphere, Color::Hex(0x1E9E5A), {0.25f, 0.6f + size * 0.6f, 0.1f},
          Vec3(size * 0.6f));
  if (b.level >= 2)
    b.Add("Flower", Shape::Sphere, kPink, {-0.15f, 0.55f + size, -0.2f}, Vec3(0.18f));
  if (b.level >= 3)
    b.Add("Flower", Shape::Sphere, Color::Hex(0xFFD23F), {0.2f, 0.5f + size, -0.25f}, Vec3(0.18f));
}

void TV(const Builder& b) {
  const float width = 1.0f + 0.35f * static_cast<float>(b.level);
  // Height is 0.6 of the width and the centre 0.3 of it, so the set stands on y = 0 at each size,
  // from 1.0 wide at level 0 to 2.05 at level 3.
  b.Add("Body", Shape::Box, kDark, {0, width * 0.3f, 0},
        {width, width * 0.6f, b.level >= 2 ? 0.06f : 0.3f});
  const Color screen =
      Tier({Color::Hex(0x5A6A5A), Color::Hex(0x3A7BD5), Color::Hex(0x2BB673), Color::Hex(0xFF4FA3)},
           b.level);
  b.Add("Screen", Shape::Box, screen, {0, width * 0.3f, -0.16f},
        {width * 0.9f, width * 0.5f, 0.02f});
  // The one part here that an upgrade takes away, hence a test for level 0 alone.
  if (b.level == 0)
    b.Add("Antenna", Shape::Cylinder, kDark, {0.2f, width * 0.7f, 0}, {0.03f, 0.25f, 0.03f},
          {0, 0, 25});
  if (b.level >= 3) b.Add("Glow", Shape::Box, kNeon, {0, -0.02f, -0.12f}, {width, 0.03f, 0.05f});
}

void TVTable(const Builder& b) {
  const Color wood =
      Tier({Color::Hex(0x9C7A5B), Color::Hex(0xC68642), kWhite, Color::Hex(0x1E1E26)}, b.level);
  b.Add("Cabinet", Shape::Box, wood, {0, 0.3f, 0}, {1.8f, 0.6f, 0.5f});
  const int doors = 1 + b.level;
  for (int i = 0; i < doors; ++i) {
    // One knob in the middle of each of the equal door widths: two doors put them at -0.45 and
    // 0.45.
    const float x = -0.9f + 1.8f * (static_cast<float>(i) + 0.5f) / static_cast<float>(doors);
    b.Add("Knob", Shape::Sphere, b.level >= 2 ? kGold : kDark, {x, 0.35f, -0.26f}, Vec3(0.06f));
  }
  if (b.level >= 1) b.Add("Console", Shape::Box, kWhite, {0.55f, 0.65f, 0}, {0.4f, 0.08f, 0.3f});
  if (b.level >= 3) b.Add("Strip", Shape::Box, kNeon, {0, 0.02f, -0.25f}, {1.8f, 0.03f, 0.02f});
}

void Carpet(const Builder& b) {
  const Color rug =
      Tier({Color::Hex(0xB0A898), Color::Hex(0xE63946), Color::Hex(0x3A7BD5), Color::Hex(0x7B2CBF)},
           b.level);
  const float size = 2.2f + 0.3f * static_cast<float>(b.level);
  // The layers are discs that rise by 0.005 each, so their upper faces never share a plane and
  // flicker. A new layer needs a height of its own.
  b.Add("Rug", Shape::Cylinder, rug, {0, 0.01f, 0}, {size * 1.3f, 0.01f, size});
  if (b.level >= 1)
    b.Add("Ring", Shape::Cylinder, kWhite, {0, 0.015f, 0}, {size, 0.01f, size * 0.75f});
  // Smaller than the ring and in the rug's own colour, so that only a white band of the ring stays
  // visible.
  if (b.level >= 2)
    b.Add("Heart", Shape::Cylinder, rug, {0, 0.02f, 0}, {size * 0.7f, 0.01f, size * 0.5f});
  if (b.level >= 3) b.Add("Star", Shape::Cylinder, kGold, {0, 0.025f, 0}, {0.6f, 0.01f, 0.6f});
}

// The room's shell: floor, the back and side walls of a cut-away box, and what the house's
// level adds to them.
void House(const Builder& b) {
  const Color wall =
      Tier({Color::Hex(0xCFC8BC), Color::Hex(0xFFE9C7), Color::Hex(0xBDE0FE), Color::Hex(0xFFC8DD)},
           b.level);
  const Color floor =
      Tier({Color::Hex(0x8C8477), Color::Hex(0xB98255), Color::Hex(0xC68642), Color::Hex(0xF4F4F4)},
           b.level);
  // The floor's surface is at y = 0 and the room runs from its open front near z = 0 to the back
  // wall's inner face at z = 10; the side walls' inner faces are at x = ±3.3. The decorations
  // below are placed against these planes, so resizing the shell means moving them too.
  b.Add("Floor", Shape::Box, floor, {0, -0.05f, 5.0f}, {6.6f, 0.1f, 10.2f});
  b.Add("BackWall", Shape::Box, wall, {0, 1.6f, 10.05f}, {6.6f, 3.2f, 0.1f});
  for (float side : {-1.0f, 1.0f}) {
    b.Add("SideWall", Shape::Box, Shade(wall, 0.9f), {side * 3.35f, 1.6f, 5.0f},
          {0.1f, 3.2f, 10.2f});
  }
  // Spans x from -3.30 to -3.28, lying on the inside of the -X wall; no hole is cut.
  b.Add("Window", Shape::Box, Color::Hex(0x9BD7FF), {-3.29f, 1.6f, 6.8f}, {0.02f, 1.4f, 1.6f});
  if (b.level >= 1) {
    b.Add("Skirting", Shape::Box, kWhite, {0, 0.08f, 9.98f}, {6.6f, 0.16f, 0.04f});
  }
  if (b.level >= 2) {
    for (int i = 0; i < 5; ++i) {
      // Five balls from x = -2.4 to 2.4, yellow first and last.
      b.Add("Garland", Shape::Sphere, i % 2 ? kPink : Color::Hex(0xFFD23F),
            {-2.4f + 1.2f * static_cast<float>(i), 2.9f, 9.95f}, Vec3(0.22f));
    }
  }
  if (b.level >= 3) {
    b.Add("Chandelier", Shape::Cone, kGold, {0, 2.9f, 5.0f}, {0.8f, 0.5f, 0.8f}, {180, 0, 0});
    b.Add("DiscoBall", Shape::Sphere, Color::Hex(0xE0E8F0), {0, 2.5f, 5.0f}, Vec3(0.45f));
  }
}

// There is no default case, so a compiler that checks switches over enums can point out a missing
// PropType. A type without a case would leave its group empty.
void BuildModel(const Builder& b, PropType type) {
  switch (type) {
    case PropType::House:
      return House(b);
    case PropType::Sofa:
      return Sofa(b);
    case PropType::Bar:
      return Bar(b);
    case PropType::BarChair:
      return BarChair(b);
    case PropType::BarTable:
      return BarTable(b);
    case PropType::Lamp:
      return Lamp(b);
    case PropType::Shelf:
      return Shelf(b);
    case PropType::GameMachine:
      return GameMachine(b);
    case PropType::SoundSystem:
      return SoundSystem(b);
    case PropType::Curtain:
      return Curtain(b);
    case PropType::Frame:
      return Frame(b);
    case PropType::Plant:
      return Plant(b);
    case PropType::TV:
      return TV(b);
    case PropType::TVTable:
      return TVTable(b);
    case PropType::Carpet:
      return Carpet(b);
  }
}

}  // namespace

// Adds a new group at the parent's origin on each call and does not look for an earlier one, so a
// caller that changes a prop's level has to remove the old model itself. The name ends in the
// level as passed, such as ".Level2".
bp::GameObject& BuildPropModel(PropKit& kit, bp::Transform& parent, PropType type, int level) {
  bp::GameObject& model =
      kit.Group(parent, std::string(ToString(type)) + ".Level" + std::to_string(level), Vec3(0.0f));
  BuildModel({kit, model.GetTransform(), level}, type);
  return model;
}

}  // namespace content
