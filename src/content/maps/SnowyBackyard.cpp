/*
 * Dresses a course for winter in layers: lamps and snow drifts along the edges, pines beyond them,
 * snowmen, sleds and gifts between, then a house and two fences behind the start. The helpers
 * share nothing but the build and the snow colour, so their order is free.
 */
#include "content/maps/CourseBuild.h"
#include "content/props/Buildings.h"
#include "content/props/Foliage.h"
#include "content/props/PartyProps.h"
#include "content/props/WinterProps.h"

namespace content {
namespace {

using bp::Color;

// Kept out of the palette, so drifts, pines and house show the same snow whatever colours the map
// brings.
constexpr Color kSnow = Color::Hex(0xF4F8FF);
constexpr Color kLampGlow = Color::Hex(0xFFE9A8);

void Edges(const CourseBuild& b) {
  const MapPalette& p = b.palette;
  for (float side : {-1.0f, 1.0f}) {
    // At length 30 the lamps stand at 5, 13, 21 and 29, the last still before the finish.
    for (float z = 5.0f; z < b.length; z += 8.0f) {
      LampPost(b.kit, b.root, {side * kDressingX, 0.0f, z}, p.trunk, kLampGlow);
    }
    for (float z = 2.0f; z < b.length + 4.0f; z += 5.0f) {
      // Adding side moves the left drifts back a metre and the right ones forward, so pairs sit 2
      // metres out of step instead of mirrored.
      SnowDrift(b.kit, b.root, {side * (kDressingX + 1.0f), 0.0f, z + side}, 1.4f, kSnow);
    }
  }
}

void Woods(const CourseBuild& b) {
  const MapPalette& p = b.palette;
  const FoliageLook pine{p.foliage, p.trunk, kSnow};
  for (int i = 0; i < 9; ++i) {
    const float z = -6.0f + 5.5f * static_cast<float>(i);
    // Runs 0, 2, 1 and repeats, so neighbours differ in depth. At 2 the left pine is 2.5 beyond
    // kTallDressingX at scale 1.2, the right one 0.6 beyond at 0.94.
    const float out = static_cast<float>((i * 2) % 3);
    PineTree(b.kit, b.root, {-(kTallDressingX + 0.5f + out), 0.0f, z}, pine, 1.0f + 0.1f * out);
    PineTree(b.kit, b.root, {kTallDressingX + 2.0f - out * 0.7f, 0.0f, z + 2.5f}, pine,
             1.1f - 0.08f * out);
  }
}

void Yard(const CourseBuild& b) {
  const MapPalette& p = b.palette;
  Snowman(b.kit, b.root, {-(kTallDressingX - 1.0f), 0.0f, 12.0f}, p.accent, 30.0f);
  Snowman(b.kit, b.root, {kTallDressingX - 1.0f, 0.0f, 22.0f}, p.accentAlt, -40.0f);
  Sled(b.kit, b.root, {kTallDressingX - 1.2f, 0.0f, 8.0f}, p.accent, -20.0f);
  Sled(b.kit, b.root, {-(kTallDressingX - 1.4f), 0.0f, 27.0f}, p.accentThird, 160.0f);
  for (float side : {-1.0f, 1.0f}) {
    GiftBox(b.kit, b.root, {side * (kTallDressingX - 0.8f), 0.0f, b.length - 2.5f}, p.accent,
            p.trim, 0.8f, 15.0f * side);
    GiftBox(b.kit, b.root, {side * (kTallDressingX + 0.3f), 0.0f, b.length - 1.6f}, p.accentThird,
            p.accentAlt, 0.5f, -25.0f * side);
  }
}

}  // namespace

void DressSnowyBackyard(const CourseBuild& b) {
  const MapPalette& p = b.palette;
  Edges(b);
  Woods(b);
  Yard(b);
  House(b.kit, b.root, {0.0f, 0.0f, kHouseZ}, 10.0f,
        {Color::Hex(0xC75B4A), Color::Hex(0x5A6B7D), p.trim, p.accentAlt, kSnow});
  PicketFence(b.kit, b.root, {-7.5f, 0.0f, -7.0f}, 6.0f, p.trunk);
  PicketFence(b.kit, b.root, {7.5f, 0.0f, -7.0f}, 6.0f, p.trunk);
}

}  // namespace content
