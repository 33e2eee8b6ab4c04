/*
 * Builds the finish from primitive parts: a chequered strip lying on the ground, and two pillars
 * carrying a banner with the same strip upright on it. Both public functions make a group at `at`
 * and hand it to one routine that lays the squares, which differs only in the plane it fills and
 * in shadow casting. Heights on the arch are derived from the clearance, so changing that constant
 * moves pillars, caps, banner and sign together.
 */
#include "content/props/FinishArch.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::PrimitiveShape;
using bp::Vec3;

// Side of one square in metres; two rows make the strip 1 m deep.
constexpr float kCheck = 0.5f;

// A strip of squares two rows deep, alternating; `standing` turns it upright, as a sign.
void Checks(PropKit& kit, bp::Transform& parent, float width, const ArchLook& look, bool standing) {
  // Only whole squares are laid, and what is left over is split between both ends. A width of 7.3
  // gives 14 columns centred from x = -3.25 to 3.25; below 0.5 there are none.
  const int columns = static_cast<int>(std::floor(width / kCheck));
  const float start = -static_cast<float>(columns) * kCheck * 0.5f + kCheck * 0.5f;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < columns; ++column) {
      const float x = start + kCheck * static_cast<float>(column);
      const float offset = (static_cast<float>(row) - 0.5f) * kCheck;
      const Vec3 at = standing ? Vec3{x, offset, 0.0f} : Vec3{x, 0.0f, offset};
      const Vec3 size = standing ? Vec3{kCheck, kCheck, 0.04f} : Vec3{kCheck, 0.04f, kCheck};
      bp::GameObject& check =
          kit.Part(parent, "Check", PrimitiveShape::Box,
                   (row + column) % 2 ? look.checkDark : look.checkLight, {at, size});
      // Lying squares are only 0.04 thick, half of it above `at`; the upright ones keep their
      // shadow setting.
      if (!standing) CastNoShadow(check);
    }
  }
}

}  // namespace

void CheckeredLine(PropKit& kit, bp::Transform& parent, Vec3 at, float width,
                   const ArchLook& look) {
  bp::Transform& line = kit.Group(parent, "CheckeredLine", at).GetTransform();
  Checks(kit, line, width, look, false);
}

void FinishArch(PropKit& kit, bp::Transform& parent, Vec3 at, float width, const ArchLook& look) {
  bp::Transform& arch = kit.Group(parent, "FinishArch", at).GetTransform();
  const float half = width * 0.5f;
  // The banner is 1.4 high, so its centre lies 0.7 above the clearance: 4.1, with the lower edge
  // at 3.4.
  const float bannerY = kArchClearance + 0.7f;
  for (float side : {-1.0f, 1.0f}) {
    // A cylinder is two units tall at scale 1, so the same half height serves as centre and as
    // scale, and the pillar runs from 0 to 4.1.
    kit.Part(arch, "Pillar", PrimitiveShape::Cylinder, look.pillar,
             {{side * half, bannerY * 0.5f, 0.0f}, {0.7f, bannerY * 0.5f, 0.7f}});
    kit.Part(arch, "Foot", PrimitiveShape::Cylinder, look.banner,
             {{side * half, 0.2f, 0.0f}, {0.95f, 0.2f, 0.95f}});
    kit.Part(arch, "Cap", PrimitiveShape::Sphere, look.banner,
             {{side * half, bannerY + 0.75f, 0.0f}, Vec3{0.9f}});
  }
  kit.Part(arch, "Banner", PrimitiveShape::RoundedBox, look.banner,
           {{0.0f, bannerY, 0.0f}, {width + 0.4f, 1.4f, 0.5f}});
  // The checks face the runners, who come from -Z.
  bp::Transform& sign = kit.Group(arch, "Sign", {0.0f, bannerY, -0.27f}).GetTransform();
  // The sign's squares span z = -0.29 to -0.25, resting on the banner's face at -0.25. For a width
  // of 8 the strip gets 4.8, which makes 9 columns.
  Checks(kit, sign, width * 0.6f, look, true);
}

}  // namespace content
