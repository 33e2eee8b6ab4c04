#pragma once
// The bullet and what it leaves behind: a glowing slug with a coloured trail, a paint
// splat where it lands, a muzzle flash and an impact puff.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"

namespace content {

// Paint colours a bullet may carry; its trail and its splat share one.
const std::vector<bp::Color>& PaintColors();

void BuildBullet(bp::GameObject& root);
void BuildPaintDecal(bp::GameObject& root);
void BuildMuzzleFlash(bp::GameObject& root);
void BuildImpactPuff(bp::GameObject& root);

}  // namespace content
