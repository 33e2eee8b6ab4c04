#pragma once
// The finish: a checkered line across the course and an arch over it whose banner hangs
// high enough that runners read below it from the follow view.

#include "content/props/PropKit.h"

namespace content {

struct ArchLook {
  bp::Color pillar = bp::Color::Hex(0xFFFFFF);
  bp::Color banner = bp::Color::Hex(0xEE4266);
  bp::Color checkDark = bp::Color::Hex(0x2B2B35);
  bp::Color checkLight = bp::Color::Hex(0xFFFFFF);
};

// Lowest point of the banner above the ground, in metres.
inline constexpr float kArchClearance = 3.4f;

// Both centred on `at`, across X, `width` metres between the pillars.
void CheckeredLine(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float width,
                   const ArchLook& look);
void FinishArch(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float width,
                const ArchLook& look);

}  // namespace content
