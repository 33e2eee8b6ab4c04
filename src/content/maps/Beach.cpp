/*
 * Dresses a course as a beach: sea and umbrellas on the +X side, palms and sandcastles on the -X
 * side, plank gaps across the track and a hut behind the start. The pieces are added under the
 * map's root in the palette's colours, apart from the fixed sea colours. The steps do not read
 * each other's results.
 */
#include "content/maps/CourseBuild.h"
#include "content/props/BeachProps.h"
#include "content/props/Buildings.h"
#include "content/props/Foliage.h"

namespace content {
namespace {

using bp::Color;
using bp::PrimitiveShape;

constexpr Color kSea = Color::Hex(0x2EB8E6);
constexpr Color kShallows = Color::Hex(0x7FE0F0);
constexpr Color kFoam = Color::Hex(0xFFFFFF);
constexpr float kShoreX = 12.0f;

// The sea fills the +X side beyond the dressing; the shallows and foam draw the shore.
void Sea(const CourseBuild& b) {
  // Centred on the middle of the course, so the strips run past both ends. The heights rise from
  // sea to shallows to foam to keep the overlapping surfaces from flickering; the shallows cover x
  // 12 to 14.4 and the foam straddles the line at 12.
  const float z = b.length * 0.5f;
  CastNoShadow(b.kit.Part(b.root, "Sea", PrimitiveShape::Plane, kSea,
                          {{kShoreX + 40.0f, 0.02f, z}, {80.0f, 1.0f, 200.0f}}));
  CastNoShadow(b.kit.Part(b.root, "Shallows", PrimitiveShape::Box, kShallows,
                          {{kShoreX + 1.2f, 0.025f, z}, {2.4f, 0.02f, 200.0f}}));
  CastNoShadow(b.kit.Part(b.root, "Foam", PrimitiveShape::Box, kFoam,
                          {{kShoreX, 0.035f, z}, {0.4f, 0.02f, 200.0f}}));
}

// Gaps between the planks make the track a boardwalk.
void Boardwalk(const CourseBuild& b) {
  const Color gap = Shade(b.palette.track, 0.72f);
  // The gaps run from 3 before the start to just short of 4.5 past the finish. A length of 40
  // gives 68 of them, the last at z = 43.9.
  for (float z = -3.0f; z < b.length + 4.5f; z += 0.7f) {
    CastNoShadow(b.kit.Part(b.root, "PlankGap", PrimitiveShape::Box, gap,
                            {{0.0f, 0.02f, z}, {7.9f, 0.012f, 0.07f}}));
  }
}

void Shore(const CourseBuild& b) {
  const MapPalette& p = b.palette;
  // Six fixed rows at z = 4, 10 and so on to 34, whatever the course length. Colours alternate by
  // row, and balls lie in the second and fifth.
  for (int i = 0; i < 6; ++i) {
    const float z = 4.0f + 6.0f * static_cast<float>(i);
    const bool even = i % 2 == 0;
    BeachUmbrella(b.kit, b.root, {kTallDressingX, 0.0f, z}, even ? p.accent : p.accentAlt, p.trim);
    BeachTowel(b.kit, b.root, {kDressingX + 0.3f, 0.0f, z + 1.5f}, even ? p.accentThird : p.accent,
               p.trim, 12.0f);
    if (i % 3 == 1) BeachBall(b.kit, b.root, {kDressingX + 1.4f, 0.0f, z + 3.4f});
  }
}

void Palms(const CourseBuild& b) {
  const MapPalette& p = b.palette;
  const FoliageLook palm{p.foliage, p.trunk};
  for (int i = 0; i < 7; ++i) {
    const float z = -4.0f + 6.5f * static_cast<float>(i);
    // The offset cycles through 0, 1.2 and 2.4, so the palms stand at x = -10.5, -11.7 and -12.9
    // in turn and do not form a straight row.
    const float out = static_cast<float>(i % 3) * 1.2f;
    PalmTree(b.kit, b.root, {-(kTallDressingX + 1.0f + out), 0.0f, z}, palm, 10.0f + out * 3.0f);
  }
  for (int i = 0; i < 3; ++i) {
    const float z = 9.0f + 10.0f * static_cast<float>(i);
    Sandcastle(b.kit, b.root, {-(kDressingX + 0.8f), 0.0f, z}, Shade(p.ground, 0.92f), p.accent);
    BeachUmbrella(b.kit, b.root, {-kTallDressingX, 0.0f, z + 4.0f}, p.accentThird, p.trim);
  }
  BeachBall(b.kit, b.root, {-(kDressingX + 0.4f), 0.0f, b.length - 3.0f}, 0.6f);
}

void Hut(const CourseBuild& b) {
  const MapPalette& p = b.palette;
  House(b.kit, b.root, {0.0f, 0.0f, kHouseZ}, 9.0f, {p.trim, p.accent, p.trim, p.accentAlt});
  // Two pairs mirrored about the centre line; the last argument follows x, from -62 to 62, so the
  // pairs mirror in that too.
  constexpr float kBoards[] = {-6.2f, -5.4f, 5.4f, 6.2f};
  for (std::size_t i = 0; i < std::size(kBoards); ++i) {
    Surfboard(b.kit, b.root, {kBoards[i], 0.0f, -8.5f}, i % 2 ? p.accentAlt : p.accentThird, p.trim,
              10.0f * kBoards[i]);
  }
}

}  // namespace

void DressBeach(const CourseBuild& b) {
  Sea(b);
  Boardwalk(b);
  Shore(b);
  Palms(b);
  Hut(b);
}

}  // namespace content
