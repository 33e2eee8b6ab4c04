#pragma once
// The bullet and what it leaves behind: a glowing slug with a coloured trail, a paint
// splat where it lands, a muzzle flash and an impact puff.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"

class Projectile;
namespace bp {
class ParticleSystem;
}

namespace content {

// Paint colours a bullet may carry; its trail and its splat share one.
const std::vector<bp::Color>& PaintColors();

void BuildBullet(bp::GameObject& root);

// What sets one paint shot apart from another.
struct PaintShot {
  float radius = 0.06f;    // metres
  bool falls = false;      // under gravity
  float lostAfter = 4.0f;  // seconds before a shot that met nothing is cleared
};
// A fast body on the "Bullet" layer that kills, splats one of `colors` and puffs where it
// lands.
Projectile& AddPaintProjectile(bp::GameObject& root, const PaintShot& shot,
                               std::vector<bp::Color> colors);
void BuildPaintDecal(bp::GameObject& root);
// One burst of `count` unlit particles, fading out.
bp::ParticleSystem& AddBurst(bp::GameObject& root, int count, bp::Color color, float speed,
                             float size);
void BuildMuzzleFlash(bp::GameObject& root);
void BuildImpactPuff(bp::GameObject& root);

}  // namespace content
