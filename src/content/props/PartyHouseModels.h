#pragma once
// The party house's props, one model per level, built from primitives: level 0 is a plain
// second-hand piece, and every level adds colour, trim and gadgets, up to a golden, glowing
// best. Each model stands on its group's origin, facing -Z (the room's front) unless the
// room turns it.

#include "content/props/PropKit.h"
#include "core/PropType.h"
#include "platform/engine/GameObject.h"

namespace content {

// Levels 0 to kMaxPropLevel have a model.
inline constexpr int kMaxPropLevel = 3;

bp::GameObject& BuildPropModel(PropKit& kit, bp::Transform& parent, PropType type, int level);

}  // namespace content
