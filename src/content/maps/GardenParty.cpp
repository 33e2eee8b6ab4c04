/*
 * Lines a course with garden scenery, working outwards from the track: fences, bunting and flower
 * beds first, then trees, bushes, tables and party props, and last a house behind the start. The
 * three party colours are picked once from the palette and handed to both helpers. Pieces placed
 * from b.length move with the finish, while the rest keep fixed distances.
 */
#include "content/maps/CourseBuild.h"
#include "content/props/Buildings.h"
#include "content/props/Foliage.h"
#include "content/props/PartyProps.h"

namespace content {
namespace {

using bp::Vec3;

void Fences(const CourseBuild& b, const ThreeColors& party) {
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * kDressingX;
    // A panel takes 6 metres from z and the next starts 7 on, leaving a 1 metre gap. The test
    // keeps the far end short of the finish: at length 30 panels start at 6, 13 and 20, and one at
    // 27 would end at 33.
    for (float z = 6.0f; z + 6.0f < b.length - 1.0f; z += 7.0f) {
      PicketFence(b.kit, b.root, {x, 0.0f, z + 3.0f}, 6.0f, b.palette.trim);
    }
    Bunting(b.kit, b.root, x + side * 0.8f, 4.0f, b.length - 3.0f, party);
    FlowerBed(b.kit, b.root, {x + side * 2.2f, 0.0f, 10.0f}, 6.0f);
    FlowerBed(b.kit, b.root, {x + side * 2.2f, 0.0f, 24.0f}, 6.0f);
  }
}

void Garden(const CourseBuild& b, const ThreeColors& party) {
  const FoliageLook trees{b.palette.foliage, b.palette.trunk};
  for (int i = 0; i < 8; ++i) {
    const float z = -2.0f + 6.0f * static_cast<float>(i);
    // Cycles 0, 1, 2 to break up the rows. On both sides the trees farther out are the larger: at
    // 2 the left tree stands 3.5 beyond kTallDressingX at scale 1.1, the right one 0.5 beyond at
    // 0.9.
    const float spread = static_cast<float>(i % 3);
    RoundTree(b.kit, b.root, {-(kTallDressingX + 1.5f + spread), 0.0f, z}, trees,
              0.9f + 0.1f * spread);
    RoundTree(b.kit, b.root, {kTallDressingX + 2.5f - spread, 0.0f, z + 3.0f}, trees,
              1.0f - 0.05f * spread);
    Bush(b.kit, b.root, {(i % 2 ? 1.0f : -1.0f) * (kTallDressingX - 0.5f), 0.0f, z + 1.5f},
         bp::Color::Hex(0x2E9E4F), 0.9f);
  }
  PartyTable(b.kit, b.root, {-kTallDressingX, 0.0f, 14.0f}, b.palette.accentAlt, 90.0f);
  PartyTable(b.kit, b.root, {kTallDressingX, 0.0f, 26.0f}, b.palette.accent, -90.0f);
  for (float side : {-1.0f, 1.0f}) {
    BalloonBunch(b.kit, b.root, {side * (kDressingX + 0.6f), 0.0f, b.length + 1.2f}, party);
    // Beside the start rather than behind the circle, where the views from behind swing.
    BalloonBunch(b.kit, b.root, {side * (kDressingX + 1.0f), 0.0f, 2.5f}, party);
    GiftBox(b.kit, b.root, {side * (kTallDressingX - 0.4f), 0.0f, b.length - 4.0f}, party[0],
            b.palette.trim, 0.8f, 20.0f * side);
    GiftBox(b.kit, b.root, {side * (kTallDressingX + 0.6f), 0.0f, b.length - 3.2f}, party[2],
            party[1], 0.55f, -15.0f * side);
  }
}

}  // namespace

void DressGardenParty(const CourseBuild& b) {
  const ThreeColors party{b.palette.accent, b.palette.accentAlt, b.palette.accentThird};
  Fences(b, party);
  Garden(b, party);
  House(b.kit, b.root, {0.0f, 0.0f, -11.0f}, 10.0f,
        {bp::Color::Hex(0xFFE8C2), b.palette.accent, b.palette.trim, b.palette.accentAlt});
  for (float side : {-1.0f, 1.0f}) {
    RoundTree(b.kit, b.root, {side * 8.5f, 0.0f, -9.0f}, {b.palette.foliage, b.palette.trunk},
              1.1f);
  }
}

}  // namespace content
