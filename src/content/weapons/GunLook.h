#pragma once
// How one weapon's gun looks: a silhouette and its colours, size and fittings. Every gun
// is built from primitives in its own frame: the grip at the origin, the barrel along +Z.

#include <string>

#include "platform/render/Color.h"

namespace content {

enum class GunFrame { Rifle, Carbine, Sniper, Shotgun, Pistol, Blaster, Bubble, Minigun };
enum class Magazine { None, Box, Drum };

struct GunLook {
  GunFrame frame = GunFrame::Rifle;
  bp::Color body = bp::Color::Hex(0x3A3F4B);
  bp::Color trim = bp::Color::Hex(0xFF5A7A);
  float length = 1.0f;  // scale along the barrel; 0.6 to 1.6
  bool scope = false;
  Magazine magazine = Magazine::Box;
  int barrels = 1;  // 1 to 6, side by side or round the axis

  bool operator==(const GunLook&) const = default;
};

// The frame's name in weapons.json ("rifle", "pistol", ...); false for an unknown one.
bool ParseGunFrame(const std::string& text, GunFrame& frame);
bool ParseMagazine(const std::string& text, Magazine& magazine);

}  // namespace content
