#pragma once
// A weapon's picture, taken from its 3D gun model: every part of the model seen from the
// side (the barrel pointing right), as flat shapes in the part's colour, far parts first.
// Taken once per look and kept, so screens built at every round reuse it.

#include <vector>

#include "content/weapons/GunLook.h"
#include "platform/math/Math.h"
#include "platform/render/Color.h"

namespace bp {
class Scene;
}

namespace content {

struct GunPicturePart {
  bp::Vec2 min{0.0f};  // metres in the gun's frame: x along the barrel, y up
  bp::Vec2 max{0.0f};
  bp::Color color;
  bool round = false;  // a cylinder, sphere or rounded part
};

struct GunPicture {
  std::vector<GunPicturePart> parts;  // in drawing order
  bp::Vec2 min{0.0f};                 // the whole picture's bounds
  bp::Vec2 max{0.0f};
};

// Builds the model in `scene` for a moment (removed at the end of the frame) the first time
// a look is asked for.
const GunPicture& PictureOf(bp::Scene& scene, const GunLook& look);

}  // namespace content
